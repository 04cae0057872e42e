// The menu and the map set the ads up and carry the consent screen; the build's accounts and links are
// of their forms; and no account secret ever reaches the debug log or the events file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "frontend/main_menu_controller.h"
#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "platform/base/log_capture.h"
#include "platform/core/build_settings.h"
#include "platform/core/world.h"
#include "platform/services/ad_network_a_stand_in.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/services.h"
#include "platform/ui/ui_driver.h"
#include "services/ad_accounts.h"
#include "services/interstitial_integration.h"
#include "services/privacy_policy.h"
#include "services/service_links.h"
#include "support/engine/env_var.h"
#include "support/engine/temp_dir.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// Loads the shipped scenes into the fixture's world and collects the account values that must stay
// out of all written output.
class AdsAndConsentScenes : public GameFixture {
 protected:
  // The name is checked after two frames, so a scene that hands over to another at once fails
  // here. A failed ASSERT leaves only this helper; the calling test carries on.
  void Load(const char* scene) {
    world().load_scene(scene);
    world().run_frames(2);
    ASSERT_EQ(world().active_scene_name(), scene);
    ASSERT_EQ(world().content_error_count(), 0);
  }
  // Every account secret of the build: app ids, signatures, SDK keys, analytics keys.
  std::vector<std::string> Secrets() {
    // Four analytics keys come first, then three ad fields for each account of each flavour, which
    // makes 4 + 6 × kAccountCount entries. A new secret setting has to be added here to be covered
    // by the log test.
    std::vector<std::string> secrets = {
        world().build_settings().get_string(AnalyticsStartup::kGooglePlayKeySetting),
        world().build_settings().get_string(AnalyticsStartup::kAmazonKeySetting),
        world().build_settings().get_string(MainMenuController::kGooglePlayKeySetting),
        world().build_settings().get_string(MainMenuController::kAmazonKeySetting)};
    for (std::string_view flavour : {AdAccounts::kGooglePlayFlavour, AdAccounts::kAmazonFlavour}) {
      // Accounts are numbered from 1 in the setting names, while Accounts() is indexed from 0.
      for (int n = 1; n <= AdAccounts::kAccountCount; ++n) {
        for (const char* field : {"network_a_app_id", "network_a_app_signature", "network_b_sdk_key"}) {
          secrets.push_back(world().build_settings().get_string(AdAccounts::SettingName(flavour, n, field)));
        }
      }
    }
    return secrets;
  }
};

TEST_F(AdsAndConsentScenes, MenuAndMapSetTheAdsUpAndCarryTheConsentScreen) {
  for (const char* scene : {"Menu", "Map"}) {
    SCOPED_TRACE(scene);
    Load(scene);
    EXPECT_NE(world().find_first<InterstitialIntegration>(), nullptr);
    EXPECT_NE(PrivacyPolicy::Instance.get(), nullptr);
    // The shared instance must be the object of the scene now loaded; one left over from the menu
    // would differ once the map is up.
    EXPECT_EQ(PrivacyPolicy::Instance.get(), world().find_first<PrivacyPolicy>());
    EXPECT_TRUE(InterstitialIntegration::AdsInitialized);
  }
  // The call log spans both loads, so a single "create" shows that opening the map after the menu
  // does not create the network again.
  EXPECT_EQ(world().services().ad_network_a_stand_in()->call_log().count("create"), 1);
  EXPECT_EQ(world().services().ad_network_a_stand_in()->call_log().count("cache_interstitial"), 2);
}

TEST_F(AdsAndConsentScenes, AReturnFromAMissionCountsAtTheMapsStart) {
  // Set before the load because the map reads it as it starts. The flag must then be cleared, so
  // that one return is counted once.
  InterstitialIntegration::ReturnedFromGame = true;
  Load("Map");
  EXPECT_FALSE(InterstitialIntegration::ReturnedFromGame);
  EXPECT_EQ(InterstitialIntegration::InterstitialRequestCount, 1);
}

TEST_F(AdsAndConsentScenes, TheBotAcceptsTheFirstRunPanelByNameAndAgreeingLeadsToTheGameScene) {
  Load("Map");
  // Together with the two frames in Load, this gives the map 14 frames before the first-run panel
  // is used.
  world().run_frames(12);
  EXPECT_TRUE(engine::ui::set_toggle(world(), "StartPolicyToggle", true));
  EXPECT_TRUE(engine::ui::press(world(), "AcceptStartPolicy"));
  // The default of 0 makes a missing entry fail too, so accepting must really have stored the 1.
  EXPECT_EQ(store().get_int("AGREED_START_POLICY", 0), 1);
  EXPECT_TRUE(engine::ui::press(world(), "PolicyBanner"));
  EXPECT_TRUE(engine::ui::press(world(), "AgreePolicy"));
  world().run_frames(2);
  EXPECT_EQ(world().active_scene_name(), "Game");
  EXPECT_EQ(world().content_error_count(), 0);
}

// The flavour is passed in explicitly, so one run checks the accounts of both stores, whichever of
// them the build itself is for.
TEST_F(AdsAndConsentScenes, TheBuildCarriesBothFlavoursAccountsAndHttpsLinks) {
  for (std::string_view flavour : {AdAccounts::kGooglePlayFlavour, AdAccounts::kAmazonFlavour}) {
    SCOPED_TRACE(flavour);
    const std::optional<AdAccounts> accounts = AdAccounts::Load(world().build_settings(), flavour);
    ASSERT_TRUE(accounts);
    const std::string store = flavour == AdAccounts::kAmazonFlavour ? "Amazon" : "GooglePlay";
    EXPECT_EQ(accounts->Accounts()[0].label, "Halvessa " + store);
    EXPECT_EQ(accounts->Accounts()[1].label, "Pelquar " + store);
  }
  for (std::string_view link : ServiceLinks::kAll) {
    EXPECT_TRUE(ServiceLinks::IsHttpsLink(world().build_settings().get_string(link))) << link;
  }
}

// Drives start-up, ads, consent and game events once per flavour, then searches the captured log
// and the events file for each secret. The capture and the event file are set up before the loop
// so that they cover both rounds from their first message.
TEST_F(AdsAndConsentScenes, NoAccountSecretReachesTheLogOrTheEventsFile) {
  TempDir dir;
  const auto events = dir.path() / "events.jsonl";
  analytics().set_event_file(events);
  engine::LogCapture log;
  for (const bool amazon : {false, true}) {
    // Filled only in the second round and alive until that round ends. It comes before the resets
    // and Init so that the start-up below already sees the flavour.
    std::optional<EnvVar> flavour;
    if (amazon) flavour.emplace("FIVEZONES_IS_AMAZON_BUILD", "1");
    // These statics outlive a round. Without the resets here and the cleared LaunchLogged, the
    // second flavour would carry on from the first one's state instead of starting afresh.
    InterstitialIntegration::ResetForTests();
    AnalyticsStartup::ResetForTests();
    AnalyticsStartup::Init();
    GameModel::LaunchLogged = false;
    Load("Menu");  // the menu's own analytics start
    InterstitialIntegration::ReturnedFromGame = true;
    Load("Map");
    world().run_frames(15);
    // Four entry points, six times each, make 24 requests per flavour and 48 in all.
    for (int i = 0; i < 6; ++i) {
      InterstitialIntegration::ShowInterstial();
      InterstitialIntegration::ShowInterstialGameOverSurvival();
      InterstitialIntegration::ShowInterstialGameOverLevels();
      InterstitialIntegration::ShowInterstialStartLevel();
    }
    EXPECT_TRUE(engine::ui::press(world(), "PolicyBanner"));
    // Opting out and back in takes the consent code through both directions while the log is being
    // captured.
    EXPECT_TRUE(engine::ui::set_toggle(world(), "OptOutToggle", true));
    EXPECT_TRUE(engine::ui::set_toggle(world(), "OptOutToggle", false));
    GameModel::LogEvent("StartGame");
  }
  analytics().set_event_file({});
  std::ifstream in(events);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // These two checks keep the test from passing on silence: an empty events file or a log without
  // ad start-up would hold no secret either.
  ASSERT_THAT(written, ::testing::HasSubstr("StartGame")) << "the events file was written";
  ASSERT_TRUE(log.contains("ADS inited Halvessa") || log.contains("ADS inited Pelquar")) << log.text();
  for (const std::string& secret : Secrets()) {
    // An empty string is found in any text, so an unset value would otherwise be reported as a
    // leak.
    ASSERT_FALSE(secret.empty());
    EXPECT_FALSE(log.contains(secret)) << "a secret in the log";
    EXPECT_THAT(written, ::testing::Not(::testing::HasSubstr(secret))) << "a secret in the events file";
  }
}

}  // namespace
}  // namespace fivezones::testing
