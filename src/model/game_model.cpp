/*
 * Keeps the state of the current run in static members, reads and writes lasting progress through
 * GameWorld::Settings, and raises the events other code subscribes to. Damage and kills change the
 * state first and raise their event afterwards, so handlers read the new values; EquipWeapon
 * raises first. ResetPlayState prepares a new run and leaves stored progress alone. Analytics
 * events pass through EventName, which builds the current difficulty into their names.
 */
#include "model/game_model.h"

#include <algorithm>

#include "model/game_world.h"
#include "model/weapon_tables.h"
#include "platform/base/log.h"
#include "platform/base/ref.h"
#include "platform/core/build_settings.h"
#include "platform/services/analytics_service.h"
#include "platform/services/settings_store.h"

namespace fivezones {
namespace {

// Stored progress keys; files in players' hands hold them, so they never change.
constexpr std::string_view kHighScore = "HIGH_SCORE";
constexpr std::string_view kLevelUnlocked = "LEVEL_UNLOCKED";
constexpr std::string_view kStickmenKilled = "STICKMEN_KILLED";
constexpr std::string_view kZombiesKilled = "ZOMBIES_KILLED";
constexpr std::string_view kLoggedInstalledApp = "LOGGED_INSTALLED_APP";
constexpr std::string_view kEasyMode = "EASY_MODE";
constexpr std::string_view kLastPlayedZone = "LAST_PLAYED_ZONE";
constexpr std::string_view kDifficultyModeSet = "DIFFICULTY_MODE_SET";
constexpr std::string_view kAppLaunchCount = "APP_LAUNCH_COUNT";
constexpr std::string_view kFirstLaunch = "FIRST_LAUNCH";
constexpr std::string_view kFirstMissionPressed = "FIRST_MISSION_PRESSED";

// The build setting naming the store flavour.
constexpr std::string_view kIsAmazonBuildSetting = "is_amazon_build";

// Booleans are stored as integers and only 1 reads as true: a stored 2 gives false, whatever the
// default. The default counts only when the key has no stored value.
bool GetStoredBool(std::string_view key, bool default_value) {
  return GameWorld::Settings().get_int(key, default_value ? 1 : 0) == 1;
}

void SetStoredBool(std::string_view key, bool value) {
  GameWorld::Settings().set_int(key, value ? 1 : 0);
}

// The enemy behind `enemy` is gone (or was never set). Asked of the ref alone, so this file needs no
// definition of EnemyBase.
bool IsGone(const engine::Ref<EnemyBase>& enemy) {
  return !enemy.alive();
}

// Enemies may hold no list, as after ResetForTests, so it is created on first use. The returned
// reference is good only until Enemies is emplaced, assigned or reset again.
GameModel::EnemyList& EnemyListCreated() {
  if (!GameModel::Enemies) GameModel::Enemies.emplace();
  return *GameModel::Enemies;
}

}  // namespace

// GameEvent::Raise is private to its owner, so other classes trigger this event and the ones below
// through these wrappers. Handlers have run by the time a wrapper returns.
void GameModel::RaisePlayerHitByEnemy() {
  PlayerHitByEnemy.Raise();
}
void GameModel::RaisePlayerDied() {
  PlayerDied.Raise();
}
void GameModel::RaiseFinishReached() {
  FinishReached.Raise();
}
void GameModel::RaiseGunStickmanKilled() {
  GunStickmanKilled.Raise();
}
void GameModel::RaiseZombieKilled() {
  ZombieKilled.Raise();
}
void GameModel::RaiseFriendlySpeech() {
  FriendlySpeech.Raise();
}
void GameModel::RaiseLocationPressed() {
  LocationPressed.Raise();
}

void GameModel::EquipWeapon(WeaponType weapon) {
  // Handlers run before the ammo is refilled, so one that reads WeaponAmmo still sees the previous
  // weapon's amount. CurrentWeapon is not set here; WeaponPickup assigns it after this call.
  WeaponChanged.Raise(weapon);
  WeaponAmmo = static_cast<float>(WeaponTables::GetAmmo(weapon));
}

void GameModel::AddEnemy(engine::Ref<EnemyBase> enemy) {
  // An enemy can be destroyed before its registration runs (a delayed init outliving it); the list
  // only holds live enemies, so such an entry is dropped here as PurgeDestroyedEnemies would drop it.
  if (IsGone(enemy)) {
    engine::log::warn("GameModel::AddEnemy: skipped an enemy that is already destroyed");
    return;
  }
  // Duplicates are not checked: an enemy added twice has two entries and needs two RemoveEnemy
  // calls.
  EnemyListCreated().push_back(enemy);
}

void GameModel::RemoveEnemy(engine::Ref<EnemyBase> enemy) {
  EnemyList& list = EnemyListCreated();
  // Compared by handle: an entry is this enemy exactly when it names the same live target.
  const auto it = std::find_if(list.begin(), list.end(),
                               [&](const engine::Ref<EnemyBase>& e) { return e.handle() == enemy.handle(); });
  // Takes out the first match only; an enemy that is not listed changes nothing.
  if (it != list.end()) list.erase(it);
}

void GameModel::ClearEnemies() {
  // Builds a new empty list even when there was none. References and iterators into the old list
  // become invalid, so it must not be called while walking the list.
  Enemies.emplace();
}

void GameModel::PurgeDestroyedEnemies() {
  std::erase_if(EnemyListCreated(), IsGone);
}

void GameModel::SetPlayerEnergy(float energy) {
  player_energy_ = energy;
  // Only the upper end is capped: 1.3 becomes 1.0, while a negative value is kept.
  if (player_energy_ > 1.0f) player_energy_ = 1.0f;
}

void GameModel::DamagePlayer(float amount) {
  player_health_ -= amount;
  // The flag tells handlers a hit (true) from a drain (false). Health is already lowered here and
  // can be below zero: 0.3 less 0.5 leaves -0.2.
  PlayerDamaged.Raise(true);
}

void GameModel::DrainPlayerHealth(float amount) {
  player_health_ -= amount;
  PlayerDamaged.Raise(false);
}

void GameModel::HealPlayer(float amount) {
  player_health_ += amount;
  // Healing 0.25 at 0.9 ends at 1.0, not 1.15. No event is raised, so a display has to read the
  // health itself.
  if (player_health_ > 1.0f) player_health_ = 1.0f;
}

void GameModel::OnEnemyKilled() {
  // Counted before the raise, so EnemyKilled handlers see a total that includes this kill. The
  // count per kind is separate and grows only through AddKill.
  ++KilledEnemiesCount;
  EnemyKilled.Raise();
}

void GameModel::AddKill(EnemyType kind) {
  // A kind without an entry starts from 0 and becomes 1, so this also works on the empty map
  // ResetForTests leaves.
  ++KillsByEnemyType[kind];
}

int GameModel::GetKills(EnemyType kind) {
  // Uses find rather than operator[], so asking for a kind never adds an entry.
  const auto it = KillsByEnemyType.find(kind);
  return it == KillsByEnemyType.end() ? 0 : it->second;
}

// Assigns the fields directly and raises no events, so views are not told of the change.
// WeaponAmmo keeps its value until the next EquipWeapon.
void GameModel::ResetPlayState() {
  CurrentWeapon = WeaponType::None;
  player_health_ = 1.0f;
  SetPlayerEnergy(1.0f);
  TimeSurvived = 0.0f;
  KilledEnemiesCount = 0;
  IsNewRecord = false;
  Enemies = EnemyList{};
  KillsByEnemyType = {};
  GoldCollected = 0.0f;
  AnimalsSaved = 0;
  FoodEaten = 0;
  IsPlayerActive = true;
  // Gives each enemy kind an entry of 0. The map has to be emptied first, since emplace leaves an
  // existing count untouched.
  for (EnemyType kind : kAllEnemyTypes)
    KillsByEnemyType.emplace(kind, 0);
}

float GameModel::HighScore() {
  return GameWorld::Settings().get_float(kHighScore, 0.0f);
}
void GameModel::SetHighScore(float seconds) {
  GameWorld::Settings().set_float(kHighScore, seconds);
}

int GameModel::LevelUnlocked() {
  // With nothing stored, level 1 counts as unlocked.
  return GameWorld::Settings().get_int(kLevelUnlocked, 1);
}
void GameModel::SetLevelUnlocked(int level) {
  GameWorld::Settings().set_int(kLevelUnlocked, level);
}

int GameModel::StickmenKilled() {
  return GameWorld::Settings().get_int(kStickmenKilled, 0);
}
void GameModel::SetStickmenKilled(int count) {
  GameWorld::Settings().set_int(kStickmenKilled, count);
}

int GameModel::ZombiesKilled() {
  return GameWorld::Settings().get_int(kZombiesKilled, 0);
}
void GameModel::SetZombiesKilled(int count) {
  GameWorld::Settings().set_int(kZombiesKilled, count);
}

bool GameModel::LoggedInstalledApp() {
  return GetStoredBool(kLoggedInstalledApp, false);
}
void GameModel::SetLoggedInstalledApp(bool logged) {
  SetStoredBool(kLoggedInstalledApp, logged);
}

bool GameModel::EasyMode() {
  return GetStoredBool(kEasyMode, false);
}
void GameModel::SetEasyMode(bool easy) {
  SetStoredBool(kEasyMode, easy);
}

int GameModel::LastPlayedZone() {
  return GameWorld::Settings().get_int(kLastPlayedZone, 0);
}
void GameModel::SetLastPlayedZone(int zone) {
  GameWorld::Settings().set_int(kLastPlayedZone, zone);
}

bool GameModel::DifficultyModeSet() {
  return GetStoredBool(kDifficultyModeSet, false);
}
void GameModel::SetDifficultyModeSet(bool set) {
  SetStoredBool(kDifficultyModeSet, set);
}

int GameModel::AppLaunchCount() {
  // Reads 1, not 0, before a count is stored.
  return GameWorld::Settings().get_int(kAppLaunchCount, 1);
}
void GameModel::SetAppLaunchCount(int count) {
  GameWorld::Settings().set_int(kAppLaunchCount, count);
}

bool GameModel::FirstLaunch() {
  // The default is true, so it holds until false is stored.
  return GetStoredBool(kFirstLaunch, true);
}
void GameModel::SetFirstLaunch(bool first) {
  SetStoredBool(kFirstLaunch, first);
}

bool GameModel::FirstMissionPressed() {
  return GetStoredBool(kFirstMissionPressed, false);
}
void GameModel::SetFirstMissionPressed(bool pressed) {
  SetStoredBool(kFirstMissionPressed, pressed);
}

bool GameModel::IsAmazonBuild() {
  // A build without the setting counts as Google Play.
  return GameWorld::Build().get_bool(kIsAmazonBuildSetting, false);
}

std::string GameModel::VersionText() {
  return std::string(VersionPrefix) + (IsAmazonBuild() ? "Amazon" : "GooglePlay");
}

std::string GameModel::DifficultyName() {
  return EasyMode() ? "Easy" : "Hard";
}

// In hard mode the text "Level Done" becomes the version prefix followed by " ( Hard ) Level
// Done".
std::string GameModel::EventName(std::string_view text) {
  std::string name(VersionPrefix);
  name += " ( ";
  name += DifficultyName();
  name += " ) ";
  name += text;
  return name;
}

void GameModel::LogEvent(std::string_view text) {
  const std::string name = EventName(text);
  GameWorld::Analytics().log_event(name);
  // Written whether or not the analytics service passes the event on.
  engine::log::info("Log event = {}", name);
}

void GameModel::LogTimedEventStart(std::string_view text) {
  const std::string name = EventName(text);
  GameWorld::Analytics().log_event(name, true);
  engine::log::info("Log event start= {}", name);
}

void GameModel::LogTimedEventEnd(std::string_view text) {
  // The name is rebuilt here, so the text and the difficulty must be the same as at the start for
  // the end to match its event.
  const std::string name = EventName(text);
  GameWorld::Analytics().end_timed_event(name);
  engine::log::info("Log event end = {}", name);
}

void GameModel::LogEventWithParams(std::string_view text, const std::map<std::string, std::string>& params) {
  const std::string name = EventName(text);
  GameWorld::Analytics().log_event(name, params);
  engine::log::info("Log event = {}", name);
}

// Clears more than ResetPlayState, including event subscriptions, and leaves health at 0 and the
// player inactive where that one sets 1 and active. Stored settings are not touched.
void GameModel::ResetForTests() {
  CurrentWeapon = WeaponType::None;
  WeaponAmmo = 0.0f;
  Player.reset();
  KilledEnemiesCount = 0;
  IsNewRecord = false;
  PlayedLevelIndex = 0;
  LevelIndex = 0;
  Enemies.reset();
  GameOverAdShown = false;
  EnemySpawnCounter = 0;
  SelectedMissionIcon.clear();
  CurrentMission = nullptr;
  KillsByEnemyType.clear();
  GoldCollected = 0.0f;
  AnimalsSaved = 0;
  FoodEaten = 0;
  Sounds.reset();
  IsPlayerActive = false;
  TimeSurvived = 0.0f;
  LaunchLogged = false;
  player_health_ = 0.0f;
  player_energy_ = 0.0f;
  for (SimpleEvent* event : {&PlayerHitByEnemy, &EnemyKilled, &PlayerDied, &FinishReached, &GunStickmanKilled,
                             &ZombieKilled, &FriendlySpeech, &LocationPressed}) {
    event->Clear();
  }
  // These two carry an argument and so differ in type from SimpleEvent, which keeps them out of
  // the loop above.
  WeaponChanged.Clear();
  PlayerDamaged.Clear();
}

}  // namespace fivezones
