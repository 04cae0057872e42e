#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/enemy_type.h"
#include "model/game_event.h"
#include "model/weapon_type.h"
#include "platform/base/ref.h"

namespace fivezones {

class EnemyBase;
class Mission;
class SoundsController;
class StickmanController;

using SimpleEventHandler = std::function<void()>;
// `withSound`: the damage plays the hurt sound (hits); a drain does not.
using DamageEventHandler = std::function<void(bool withSound)>;
// The weapon just equipped.
using WeaponEventHandler = std::function<void(WeaponType)>;

// The one shared state of the current play, its global events, the stored progress of the install
// and the analytics event naming. There is one copy per process; it holds its initial values before
// first use and survives every scene load. Nothing resets it but ResetPlayState, which the play
// controllers call when a play starts. Main thread only.
class GameModel {
 public:
  GameModel() = delete;

  using SimpleEvent = GameEvent<GameModel>;
  using DamageEvent = GameEvent<GameModel, bool>;
  using WeaponEvent = GameEvent<GameModel, WeaponType>;
  using EnemyList = std::vector<engine::Ref<EnemyBase>>;

  // Play state. Fields are read and written directly unless an operation below owns them.

  // The player's weapon. EquipWeapon leaves it alone: its callers set it right after.
  static inline WeaponType CurrentWeapon = WeaponType::None;
  // Ammo left in the current weapon; kept across ResetPlayState.
  static inline float WeaponAmmo = 0.0f;
  // The player's controller while it lives; reads none once it is destroyed.
  static inline engine::Ref<StickmanController> Player;
  // Enemies the player killed in this play.
  static inline int KilledEnemiesCount = 0;
  // The last missions-mode game over beat the stored best time.
  static inline bool IsNewRecord = false;
  // LevelIndex as it was when the current level started.
  static inline int PlayedLevelIndex = 0;
  // The level number in levels mode, 1 to LevelIndexMax once a level is chosen.
  static inline int LevelIndex = 0;
  static constexpr int LevelIndexMax = 15;
  // Live enemies in registration order; absent until first created. Entries read none once their
  // enemy is destroyed, until PurgeDestroyedEnemies drops them.
  static inline std::optional<EnemyList> Enemies;
  // A levels-mode game-over interstitial was shown since the last level start.
  static inline bool GameOverAdShown = false;
  // Enemies the missions-mode spawner made since the process started.
  static inline int EnemySpawnCounter = 0;
  // Resource path of the objective icon of the mission last pressed on the map; empty for none.
  static inline std::string SelectedMissionIcon;
  // The chosen mission, a record of the mission database (which outlives every play), or null.
  static inline const Mission* CurrentMission = nullptr;
  // The player's kills in this play by kind; ResetPlayState fills it with 0 for every kind.
  static inline std::map<EnemyType, int> KillsByEnemyType;
  // Gold picked up in this play, kilograms.
  static inline float GoldCollected = 0.0f;
  static inline int AnimalsSaved = 0;
  static inline int FoodEaten = 0;
  // The scene's sound board while it lives; reads none once it is destroyed.
  static inline engine::Ref<SoundsController> Sounds;
  // The player is alive and the play is running.
  static inline bool IsPlayerActive = false;
  // Seconds of play.
  static inline float TimeSurvived = 0.0f;
  // The launch events went out in this process (missions-mode start or the main menu, whichever was
  // first); never set back.
  static inline bool LaunchLogged = false;

  // Global events. Subscribe when enabled, unsubscribe when disabled.

  static inline WeaponEvent WeaponChanged;
  static inline SimpleEvent PlayerHitByEnemy;
  static inline DamageEvent PlayerDamaged;
  static inline SimpleEvent EnemyKilled;
  static inline SimpleEvent PlayerDied;
  static inline SimpleEvent FinishReached;
  static inline SimpleEvent GunStickmanKilled;
  static inline SimpleEvent ZombieKilled;
  static inline SimpleEvent FriendlySpeech;
  static inline SimpleEvent LocationPressed;

  static void RaisePlayerHitByEnemy();
  static void RaisePlayerDied();
  static void RaiseFinishReached();
  static void RaiseGunStickmanKilled();
  static void RaiseZombieKilled();
  static void RaiseFriendlySpeech();
  static void RaiseLocationPressed();

  // Raises WeaponChanged with `weapon` (handlers still see the old CurrentWeapon and WeaponAmmo),
  // then sets WeaponAmmo to the weapon's pickup ammo.
  static void EquipWeapon(WeaponType weapon);

  // Appends the enemy (creating the list when absent); a second add lists it twice. An enemy
  // already destroyed (or an empty ref) is not listed, and a warning says so.
  static void AddEnemy(engine::Ref<EnemyBase> enemy);
  // Removes the first entry that is this enemy (creating the list when absent).
  static void RemoveEnemy(engine::Ref<EnemyBase> enemy);
  // Replaces the list with a new empty one.
  static void ClearEnemies();
  // Drops every entry whose enemy is destroyed, keeping the others in order (creating the list
  // when absent).
  static void PurgeDestroyedEnemies();

  // Health and energy. 1 is full; there is no lower bound, and health below 0 is death.

  static float PlayerHealth() { return player_health_; }
  static float PlayerEnergy() { return player_energy_; }
  // Stores `energy`, capped at 1.
  static void SetPlayerEnergy(float energy);
  // Lowers health by `amount`, then raises PlayerDamaged with withSound true.
  static void DamagePlayer(float amount);
  // Lowers health by `amount`, then raises PlayerDamaged with withSound false.
  static void DrainPlayerHealth(float amount);
  // Raises health by `amount`, capped at 1; raises nothing.
  static void HealPlayer(float amount);

  // Kills. Only kills the player made count.

  // Counts the kill in the total, then raises EnemyKilled.
  static void OnEnemyKilled();
  // Counts the kill by kind (callers call OnEnemyKilled first).
  static void AddKill(EnemyType kind);
  // Kills of that kind in this play; 0 before the first one.
  static int GetKills(EnemyType kind);

  // True unless both teams are 0: members of one non-zero team are hostile to each other too.
  static bool AreHostile(int team_a, int team_b) { return (team_a | team_b) != 0; }

  // Starts a play: weapon None, health and energy 1, counters 0, a new empty enemy list, every kill
  // count 0, player active. Keeps the weapon ammo, the references, the mission and level choice,
  // the ad flag, the spawn counter and every event's handlers. Raises nothing.
  static void ResetPlayState();

  // Stored progress: each get reads the settings store, each set writes it at once. Booleans are
  // stored as 1 or 0 and read as true only for 1.

  // Best missions-mode time survived, seconds.
  static float HighScore();
  static void SetHighScore(float seconds);
  // Highest level that may be played, 1 to LevelIndexMax.
  static int LevelUnlocked();
  static void SetLevelUnlocked(int level);
  static int StickmenKilled();
  static void SetStickmenKilled(int count);
  static int ZombiesKilled();
  static void SetZombiesKilled(int count);
  static bool LoggedInstalledApp();
  static void SetLoggedInstalledApp(bool logged);
  static bool EasyMode();
  static void SetEasyMode(bool easy);
  // Zone number 0 to 4 as stored; a corrupt store may hold anything.
  static int LastPlayedZone();
  static void SetLastPlayedZone(int zone);
  static bool DifficultyModeSet();
  static void SetDifficultyModeSet(bool set);
  static int AppLaunchCount();
  static void SetAppLaunchCount(int count);
  static bool FirstLaunch();
  static void SetFirstLaunch(bool first);
  static bool FirstMissionPressed();
  static void SetFirstMissionPressed(bool pressed);

  // Build identity and analytics

  // Leads every analytics event name; note the blank at its end.
  static constexpr std::string_view VersionPrefix = "v1.01 ";
  // The Amazon Appstore flavour (build setting "is_amazon_build"); false for Google Play.
  static bool IsAmazonBuild();
  // VersionPrefix + "Amazon" or "GooglePlay".
  static std::string VersionText();
  // "Easy" or "Hard", from the stored EasyMode at the moment of the call.
  static std::string DifficultyName();
  // VersionPrefix + " ( " + DifficultyName() + " ) " + text.
  static std::string EventName(std::string_view text);

  // Sends an untimed event under EventName(text).
  static void LogEvent(std::string_view text);
  static void LogTimedEventStart(std::string_view text);
  static void LogTimedEventEnd(std::string_view text);
  static void LogEventWithParams(std::string_view text, const std::map<std::string, std::string>& params);

  // Tests only: every field and event back to the state of a fresh process.
  static void ResetForTests();

 private:
  static inline float player_health_ = 0.0f;
  static inline float player_energy_ = 0.0f;
};

}  // namespace fivezones
