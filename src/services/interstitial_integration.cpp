/*
 * Sets up the ad networks, then decides when an interstitial is requested and which network shows
 * it. SetUp has to succeed before any cache, show or consent call reaches a network: until it sets
 * the static AdsInitialized, SetUpServices returns null and those calls drop out. The
 * ShowInterstial requests first pass a counting gate, then prefer network B when it has an ad and
 * fall back to network A. The Amazon build uses network A alone.
 */
#include "services/interstitial_integration.h"

#include <optional>

#include "model/game_model.h"
#include "model/game_world.h"
#include "model/tracking_consent.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/world.h"
#include "platform/services/ad_network_a.h"
#include "platform/services/ad_network_b.h"
#include "platform/services/application.h"
#include "platform/services/services.h"
#include "services/ad_accounts.h"

namespace fivezones {
namespace {

// Caching, asking and showing share this one text, so all three mean the same location on network
// A.
const std::string kLocationText(InterstitialIntegration::kLocation);
constexpr const char* kNotShown = "Don't display Interstitial";

bool InEditor() {
  engine::Services* services = GameWorld::Services();
  return services != nullptr && services->application().is_editor();
}

// The services while the ads are set up, else null: no SDK is called before set-up.
engine::Services* SetUpServices() {
  return InterstitialIntegration::AdsInitialized ? GameWorld::Services() : nullptr;
}

const char* AsText(bool value) {
  return value ? "true" : "false";
}

}  // namespace

void InterstitialIntegration::on_start() {
  if (!AdsInitialized) {
    // Leaves before the ReturnedFromGame step too, so in the editor without set-up that flag keeps
    // its value.
    if (world().services().application().is_editor()) return;
    SetUp();
  }
  // Checked again because SetUp may just have refused.
  if (engine::Services* services = SetUpServices()) {
    services->ad_network_a().cache_interstitial(kLocationText);
    if (!GameModel::IsAmazonBuild()) services->ad_network_b().preload_interstitial();
  }
  // A return from the game counts as one generic request, which the gate may still hold back; the
  // flag is cleared either way, so one return makes one request.
  if (ReturnedFromGame) {
    ShowInterstial();
    ReturnedFromGame = false;
  }
}

bool InterstitialIntegration::SetUp() {
  if (setup_refused_) return false;
  const bool amazon = GameModel::IsAmazonBuild();
  const std::optional<AdAccounts> accounts = AdAccounts::Load(
      world().build_settings(), amazon ? AdAccounts::kAmazonFlavour : AdAccounts::kGooglePlayFlavour);
  if (!accounts) {
    // Remembered so that later calls return at once, without reading the settings or warning
    // again.
    setup_refused_ = true;
    return false;
  }
  engine::Services& services = world().services();
  if (!amazon) services.ad_network_b().initialise();
  // Drawn only once the accounts are accepted, so a refused set-up takes nothing from the world's
  // generator.
  const AdAccount& account = accounts->Pick(world().random().value());
  AdNetworkAAppId = account.network_a_app_id;
  AdNetworkAAppSignature = account.network_a_app_signature;
  AdNetworkBSdkKey = account.network_b_sdk_key;
  AdAccountLabel = account.label;
  services.ad_network_a().create(AdNetworkAAppId, AdNetworkAAppSignature);
  // Has to be set before ApplyAdConsent below, which gets its services through SetUpServices and
  // would otherwise do nothing.
  AdsInitialized = true;
  if (!amazon) {
    services.ad_network_b().initialise();
    services.ad_network_b().set_sdk_key(AdNetworkBSdkKey);
  }
  engine::log::info("ADS inited {}", AdAccountLabel);
  // The stored choice holds before the first ad is fetched.
  ApplyAdConsent(!TrackingConsent::StoredOptOut());
  return true;
}

// These messages go straight to the show and cache methods, past PassGate, and leave both request
// counters unchanged. An unknown name returns false.
bool InterstitialIntegration::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method == "ShowAdNetworkA")
    ShowAdNetworkA();
  else if (method == "ShowInterstitialAdNetworkA1")
    ShowInterstitialAdNetworkA1();
  else if (method == "ShowAdNetworkB")
    ShowAdNetworkB();
  else if (method == "CacheInterstitialAdNetworkA")
    CacheInterstitialAdNetworkA();
  else if (method == "CacheInterstitialAdNetworkB")
    CacheInterstitialAdNetworkB();
  else
    return false;
  return true;
}

void InterstitialIntegration::ShowAdNetworkA() {
  ShowAdNetworkAInterstitial();
}

void InterstitialIntegration::ShowInterstitialAdNetworkA1() {
  ShowAdNetworkAInterstitial();
}

void InterstitialIntegration::ShowAdNetworkB() {
  ShowAdNetworkBInterstitial();
}

void InterstitialIntegration::CacheInterstitialAdNetworkA() {
  if (engine::Services* services = SetUpServices())
    services->ad_network_a().cache_interstitial(kLocationText);
}

void InterstitialIntegration::CacheInterstitialAdNetworkB() {
  if (GameModel::IsAmazonBuild()) return;
  if (engine::Services* services = SetUpServices()) services->ad_network_b().preload_interstitial();
}

// Shares InterstitialRequestCount with the two game-over requests. Each has its own threshold, but
// a request of one kind brings the others closer to passing, and a pass of one resets the count
// for all three.
void InterstitialIntegration::ShowInterstial() {
  if (PassGate(InterstitialRequestCount, kGenericFrequency, "ADS Don't display Interstitial")) ShowGeneric();
}

void InterstitialIntegration::ShowInterstialGameOverSurvival() {
  if (PassGate(InterstitialRequestCount, kGameOverSurvivalFrequency, kNotShown)) ShowByReadiness();
}

void InterstitialIntegration::ShowInterstialGameOverLevels() {
  if (!PassGate(InterstitialRequestCount, kGameOverLevelsFrequency, kNotShown)) return;
  // Set as soon as the gate passes, before readiness is known, so it is true even when no network
  // has an ad.
  GameModel::GameOverAdShown = true;
  ShowByReadiness();
}

void InterstitialIntegration::ShowInterstialStartLevel() {
  if (GameModel::LevelIndex < 1) {
    // Counted all the same, silently: the next request of a numbered level may pass at once.
    ++LevelStartRequestCount;
    return;
  }
  // Level starts have their own counter, so game-over requests neither hasten nor reset them.
  if (PassGate(LevelStartRequestCount, kStartLevelFrequency, kNotShown)) ShowByReadiness();
}

// Adds one to the caller's counter and passes when it reaches the frequency. From 0 with a
// frequency of 3, two calls log and return false, and the third passes and starts the count again.
bool InterstitialIntegration::PassGate(int& counter, int frequency, const char* notShownLog) {
  if (++counter < frequency) {
    engine::log::info("{}", notShownLog);
    return false;
  }
  // A pass spends the requests whether or not a network then has an ad.
  counter = 0;
  return true;
}

// In the editor network A's show path runs even with no ad ready, which at least writes its log
// line. ShowGeneric has no such case and shows nothing unless a network reports an ad.
void InterstitialIntegration::ShowByReadiness() {
  const bool a = HasAdNetworkA();
  if (HasAdNetworkB()) {
    ShowAdNetworkBInterstitial();
  } else if (a || InEditor()) {
    ShowAdNetworkAInterstitial();
  }
}

void InterstitialIntegration::ShowGeneric() {
  engine::log::info("ADS SHOW Interstitial");
  const bool a = HasAdNetworkA();
  engine::log::info("ADS AdNetworkA has interstitial: {}", AsText(a));
  bool b = false;
  if (!GameModel::IsAmazonBuild()) {
    b = HasAdNetworkB();
    engine::log::info("ADS AdNetworkB has interstitial: {}", AsText(b));
  }
  if (b) {
    ShowAdNetworkBInterstitial();
  } else if (a) {
    ShowAdNetworkAInterstitial();
  }
}

bool InterstitialIntegration::HasAdNetworkA() {
  engine::Services* services = SetUpServices();
  return services != nullptr && services->ad_network_a().has_interstitial(kLocationText);
}

bool InterstitialIntegration::HasAdNetworkB() {
  if (GameModel::IsAmazonBuild()) return false;
  engine::Services* services = SetUpServices();
  return services != nullptr && services->ad_network_b().has_interstitial();
}

void InterstitialIntegration::ShowAdNetworkAInterstitial() {
  // Logged before the set-up check, so the line records an attempt and not an ad that was shown.
  engine::log::info("ADS Show {} AdNetworkA", AdAccountLabel);
  if (engine::Services* services = SetUpServices()) services->ad_network_a().show_interstitial(kLocationText);
}

void InterstitialIntegration::ShowAdNetworkBInterstitial() {
  if (GameModel::IsAmazonBuild()) return;
  engine::log::info("ADS Show {} AdNetworkB", AdAccountLabel);
  if (engine::Services* services = SetUpServices()) {
    services->ad_network_b().show_interstitial();
    // Asks for the next ad right after showing this one. Network A gets no such refill when it
    // shows; it is cached at start and through CacheInterstitialAdNetworkA.
    services->ad_network_b().preload_interstitial();
  }
}

// The two networks take opposite senses: a consent of true becomes a restriction of false for
// network A and the text "true" for network B. Before set-up the call does nothing; SetUp applies
// the stored choice itself.
void InterstitialIntegration::ApplyAdConsent(bool consent) {
  engine::Services* services = SetUpServices();
  if (services == nullptr || services->application().is_editor()) return;
  services->ad_network_a().restrict_data_collection(!consent);
  if (!GameModel::IsAmazonBuild()) services->ad_network_b().set_user_consent(AsText(consent));
}

// Clears setup_refused_ as well, since a refusal left over from one test would block set-up in the
// next. No network is called, and GameModel::GameOverAdShown keeps its value.
void InterstitialIntegration::ResetForTests() {
  ReturnedFromGame = false;
  AdsInitialized = false;
  AdNetworkBSdkKey.clear();
  AdAccountLabel.clear();
  AdNetworkAAppId.clear();
  AdNetworkAAppSignature.clear();
  InterstitialRequestCount = 0;
  LevelStartRequestCount = 0;
  setup_refused_ = false;
}

}  // namespace fivezones
