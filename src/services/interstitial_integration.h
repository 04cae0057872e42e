#pragma once

#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/ui/ui_message_handler.h"

namespace fivezones {

// Full-screen interstitial ads over ad networks A and B. Scenes that should set up and cache ads carry
// the component; all of its state is static for the life of the process, and the play controllers
// reach the show requests as static operations. Every request raises a counter and shows an ad only
// when the counter reaches the request's frequency; then network B is preferred when it has an ad
// loaded, network A is the fallback. The Amazon flavour never calls network B at all.
//
// No SDK call is made while the ads are not set up (inside the editor, or when the build's ad
// accounts are missing or malformed): the requests still count and log, the has-queries read false
// and nothing is shown. Main thread only.
class InterstitialIntegration : public engine::Component, public engine::UiMessageHandler {
 public:
  // Requests between two generic shows, the return from a mission.
  static constexpr int kGenericFrequency = 4;
  // Requests between two missions game-over shows.
  static constexpr int kGameOverSurvivalFrequency = 3;
  // Requests between two levels game-over shows.
  static constexpr int kGameOverLevelsFrequency = 2;
  // Level starts between two level-start shows.
  static constexpr int kStartLevelFrequency = 2;
  // The one location network A caches and shows at.
  static constexpr std::string_view kLocation = "Default";

  // Set up once per process (outside the editor), cache, and turn a return from a mission into one
  // generic show request.
  void on_start() override;
  // Content buttons call the five handlers below by name.
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  void ShowAdNetworkA();
  void ShowInterstitialAdNetworkA1();
  void ShowAdNetworkB();
  void CacheInterstitialAdNetworkA();
  // Preloads on network B; nothing in the Amazon flavour.
  void CacheInterstitialAdNetworkB();

  // The generic request; made by the component's own start when ReturnedFromGame is set.
  static void ShowInterstial();
  // The missions-mode controller, when the player dies.
  static void ShowInterstialGameOverSurvival();
  // The levels-mode controller on game over; a passed gate also sets GameModel::GameOverAdShown.
  static void ShowInterstialGameOverLevels();
  // The levels-mode controller at level start; counts but shows nothing while GameModel::LevelIndex < 1.
  static void ShowInterstialStartLevel();

  // Passes the player's tracking choice to both networks (B in the Google Play flavour only); nothing
  // while the ads are not set up, which apply the stored choice themselves right after set-up.
  static void ApplyAdConsent(bool consent);

  // Tests only: back to a fresh process.
  static void ResetForTests();

  // Process state, never stored.

  // Set by the missions-mode controller when a mission starts; the next start of the component makes
  // one generic show request and clears it.
  static inline bool ReturnedFromGame = false;
  // Both networks were set up in this process.
  static inline bool AdsInitialized = false;
  // The account drawn at set-up. The key, id and signature are secrets: never logged.
  static inline std::string AdNetworkBSdkKey;
  static inline std::string AdAccountLabel;
  static inline std::string AdNetworkAAppId;
  static inline std::string AdNetworkAAppSignature;
  // Shared by the generic show and both game-over shows.
  static inline int InterstitialRequestCount = 0;
  static inline int LevelStartRequestCount = 0;

 private:
  // Raises `counter`; true (and the counter back to 0) once it reaches `frequency`, else logs
  // `notShownLog`.
  static bool PassGate(int& counter, int frequency, const char* notShownLog);
  // Draws an account and sets both networks up; false (ads stay off) when the accounts are unusable.
  bool SetUp();
  static void ShowAdNetworkAInterstitial();
  static void ShowAdNetworkBInterstitial();
  // A passed game-over or level-start gate: B when it has an ad, else A when it has one.
  static void ShowByReadiness();
  // A passed generic gate: as ShowByReadiness, logging what each network has.
  static void ShowGeneric();
  static bool HasAdNetworkA();
  static bool HasAdNetworkB();

  // The accounts were found unusable in this process: not tried or reported again.
  static inline bool setup_refused_ = false;
};

}  // namespace fivezones
