#include "services/interstitial_integration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/game_model.h"
#include "platform/base/log_capture.h"
#include "platform/base/random.h"
#include "platform/core/build_settings.h"
#include "platform/services/ad_network_a_stand_in.h"
#include "platform/services/ad_network_b_stand_in.h"
#include "platform/services/application_stand_in.h"
#include "platform/services/services.h"
#include "platform/ui/ui_driver.h"
#include "services/ad_accounts.h"
#include "support/engine/env_var.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

using ::testing::ElementsAre;

// The object name matters: the buttons loaded in the Amazon test find their target by the name
// Ads.
constexpr const char* kAds =
    R"({"objects": [{"name": "Ads", "components": [{"type": "InterstitialIntegration"}]}]})";

class InterstitialIntegrationTest : public testing::GameFixture {
 protected:
  engine::AdNetworkAStandIn& a() { return *world().services().ad_network_a_stand_in(); }
  engine::AdNetworkBStandIn& b() { return *world().services().ad_network_b_stand_in(); }
  // Call it before StartAds, because the set-up run there already depends on the flavour. The
  // variable is held in a member, not a local, so that it lasts beyond this call.
  void UseAmazon() { amazon_.emplace("FIVEZONES_IS_AMAZON_BUILD", "1"); }
  // Places one more object carrying the component and runs its start.
  void StartAds() {
    // A failing ASSERT returns from this helper only; the calling test carries on after it.
    ASSERT_TRUE(world().load_objects(kAds, "ads"));
    world().tick();
  }

  // Stays empty for the Google Play flavour.
  std::optional<testing::EnvVar> amazon_;
};

enum class Request { Generic, GameOverSurvival, GameOverLevels, StartLevel };

// Turns a table value into the matching static call, so that a row can hold a mixed sequence of
// requests as plain data.
void Make(Request request) {
  switch (request) {
    case Request::Generic:
      InterstitialIntegration::ShowInterstial();
      break;
    case Request::GameOverSurvival:
      InterstitialIntegration::ShowInterstialGameOverSurvival();
      break;
    case Request::GameOverLevels:
      InterstitialIntegration::ShowInterstialGameOverLevels();
      break;
    case Request::StartLevel:
      InterstitialIntegration::ShowInterstialStartLevel();
      break;
  }
}

// n must not be negative, since the cast would turn it into a huge size.
std::vector<Request> Times(int n, Request request) {
  return std::vector<Request>(static_cast<std::size_t>(n), request);
}

// One row: the ad state, level and flavour arranged before the start, the requests made after it,
// and what must be seen once the last one is done. The rows fill it by position, so changing the
// order of the fields means changing every row.
struct GateCase {
  const char* name;
  std::vector<Request> requests;
  int level_index;
  bool a_ready;
  bool b_ready;
  bool amazon;
  int a_shows;
  // Network B is preferred when both have an ad, and A steps in when B has none; under Amazon only
  // A is used. B has an ad again after a show, while A's cached ad is used up by its first one.
  // Six survival requests therefore give two shows on B, but only one on A under Amazon.
  int b_shows;
  // The value left after the last request. A pass sets it back to 0 even when neither network had
  // an ad to show.
  int interstitial_count;
  int level_start_count;
  // Marks the pass of a levels game over, not a real show: it turns true even with no ad on either
  // network, and stays false after generic and survival passes that did show one.
  bool game_over_ad_shown;
  // Lines saying a request showed nothing.
  int not_shown_logs;
};

class InterstitialGateTest : public InterstitialIntegrationTest,
                             public ::testing::WithParamInterface<GateCase> {};

TEST_P(InterstitialGateTest, RequestsShowAtTheirFrequencyOnTheReadyNetwork) {
  const GateCase& c = GetParam();
  if (c.amazon) UseAmazon();
  a().set_ad_available(c.a_ready);
  b().set_ad_available(c.b_ready);
  GameModel::LevelIndex = c.level_index;
  StartAds();
  // Without this stop, the rows that expect no show could pass merely because the set-up had
  // failed.
  ASSERT_TRUE(InterstitialIntegration::AdsInitialized);

  // Captured only from here on, so that lines written during the start are not counted among those
  // of the requests.
  engine::LogCapture log;
  for (Request request : c.requests)
    Make(request);

  EXPECT_EQ(a().shows(), c.a_shows);
  EXPECT_EQ(b().shows(), c.b_shows);
  EXPECT_EQ(InterstitialIntegration::InterstitialRequestCount, c.interstitial_count);
  EXPECT_EQ(InterstitialIntegration::LevelStartRequestCount, c.level_start_count);
  EXPECT_EQ(GameModel::GameOverAdShown, c.game_over_ad_shown);
  EXPECT_EQ(log.count("Don't display Interstitial"), c.not_shown_logs) << log.text();
  // An empty call log says more than zero shows: it also rules out initialising, passing on
  // consent and preloading.
  if (c.amazon) {
    EXPECT_TRUE(b().call_log().calls().empty()) << "the Amazon flavour never calls network B";
  }
}

const Request G = Request::Generic;
const Request S = Request::GameOverSurvival;

// Generic requests pass at the fourth, survival game overs at the third and levels game overs at
// the second, all on one shared counter. Six survival requests pass at 3 and 6, leaving four
// not-shown lines and a counter of 0; a seventh leaves 1. In {G, G, S} the two returns have
// already counted, so the first game over is the third request and passes. Level starts use their
// own counter and pass at the second, but below level 1 they only count and write no line.
INSTANTIATE_TEST_SUITE_P(
    Table, InterstitialGateTest,
    ::testing::Values(
        // name, requests, level, A ready, B ready, amazon -> A shows, B shows, counter, level counter,
        // GameOverAdShown, not-shown lines
        GateCase{"GenericFirstThreeShowNothing", Times(3, G), 0, true, true, false, 0, 0, 3, 0, false, 3},
        GateCase{"GenericFourthPrefersNetworkB", Times(4, G), 0, true, true, false, 0, 1, 0, 0, false, 3},
        GateCase{"GenericFallsBackToNetworkA", Times(4, G), 0, true, false, false, 1, 0, 0, 0, false, 3},
        GateCase{"GenericPassWithoutAdIsSpent", Times(4, G), 0, false, false, false, 0, 0, 0, 0, false, 3},
        GateCase{"GenericAmazonShowsNetworkA", Times(4, G), 0, true, true, true, 1, 0, 0, 0, false, 3},
        GateCase{"SurvivalEveryThirdOnReloadedB", Times(6, S), 0, true, true, false, 0, 2, 0, 0, false, 4},
        GateCase{"SurvivalAmazonUsesTheCachedAdOnce", Times(6, S), 0, true, true, true, 1, 0, 0, 0, false, 4},
        GateCase{"SurvivalSeventhCounts", Times(7, S), 0, true, true, false, 0, 2, 1, 0, false, 5},
        GateCase{
            "LevelsFirstShowsNothing", {Request::GameOverLevels}, 1, true, true, false, 0, 0, 1, 0, false, 1},
        GateCase{"LevelsSecondMarksShownWithoutAd", Times(2, Request::GameOverLevels), 1, false, false, false,
                 0, 0, 0, 0, true, 1},
        GateCase{
            "SharedCounterTwoReturnsThenGameOver", {G, G, S}, 0, true, true, false, 0, 1, 0, 0, false, 2},
        GateCase{"StartLevelBelowOneCountsSilently", Times(3, Request::StartLevel), 0, true, true, false, 0,
                 0, 0, 3, false, 0},
        GateCase{"StartLevelEverySecond", Times(2, Request::StartLevel), 1, true, true, false, 0, 1, 0, 0,
                 false, 1},
        GateCase{"StartLevelAmazonOnNetworkA", Times(2, Request::StartLevel), 3, true, false, true, 1, 0, 0,
                 0, false, 1}),
    [](const ::testing::TestParamInfo<GateCase>& row) { return std::string(row.param.name); });

// The request made before LevelIndex is raised still counts. The one at level 1 is therefore the
// second and passes straight away, although it is the first at that level.
TEST_F(InterstitialIntegrationTest, LevelStartCountedBelowLevelOneCanPassAtOnceLater) {
  StartAds();
  InterstitialIntegration::ShowInterstialStartLevel();
  GameModel::LevelIndex = 1;
  InterstitialIntegration::ShowInterstialStartLevel();
  EXPECT_EQ(b().shows(), 1);
}

TEST_F(InterstitialIntegrationTest, GooglePlaySetUpAppliesTheStoredChoiceBeforeAnyAdIsFetched) {
  // Has to be stored before the start, which reads it while setting up the networks.
  store().set_int("OPT_OUT_TOGGLE", 1);
  engine::LogCapture log;
  StartAds();
  // ElementsAre fixes the whole sequence, including the two initialise calls, so an extra, missing
  // or reordered call fails. The order carries the rule: consent is set before the preload here,
  // and collection is restricted before the caching on network A.
  EXPECT_THAT(b().call_log().methods(), ElementsAre("initialise", "initialise", "set_sdk_key",
                                                    "set_user_consent", "preload_interstitial"));
  EXPECT_THAT(a().call_log().methods(),
              ElementsAre("create", "restrict_data_collection", "cache_interstitial"));
  EXPECT_THAT(
      a().call_log().last_args("create"),
      ElementsAre(InterstitialIntegration::AdNetworkAAppId, InterstitialIntegration::AdNetworkAAppSignature));
  EXPECT_THAT(b().call_log().last_args("set_sdk_key"),
              ElementsAre(InterstitialIntegration::AdNetworkBSdkKey));
  EXPECT_TRUE(a().data_collection_restricted());
  // Consent is recorded as text and is the reverse of the stored toggle: an opt-out of 1 gives
  // "false" here and a restriction of true on network A.
  EXPECT_EQ(b().user_consent(), "false");
  EXPECT_TRUE(log.contains("ADS inited " + InterstitialIntegration::AdAccountLabel)) << log.text();
}

// The second call places another object in the same process. Static state keeps create and
// set_sdk_key at 1, while each start asks both networks for an ad again, which makes 2.
TEST_F(InterstitialIntegrationTest, SetUpRunsOncePerProcessAndCachingAtEveryStart) {
  StartAds();
  StartAds();
  EXPECT_EQ(a().call_log().count("create"), 1);
  EXPECT_EQ(b().call_log().count("set_sdk_key"), 1);
  EXPECT_EQ(a().call_log().count("cache_interstitial"), 2);
  EXPECT_EQ(b().call_log().count("preload_interstitial"), 2);
}

// The mark is static and a start turns it into one generic request, then clears it. The first
// start raises the counter to 1 and logs one line, too early for a pass; were the mark kept, the
// second start would make it 2.
TEST_F(InterstitialIntegrationTest, ReturnFromAMissionBecomesOneGenericRequestAtTheNextStart) {
  InterstitialIntegration::ReturnedFromGame = true;
  engine::LogCapture log;
  StartAds();
  EXPECT_FALSE(InterstitialIntegration::ReturnedFromGame);
  EXPECT_EQ(InterstitialIntegration::InterstitialRequestCount, 1);
  EXPECT_EQ(log.count("ADS Don't display Interstitial"), 1);
  StartAds();
  EXPECT_EQ(InterstitialIntegration::InterstitialRequestCount, 1) << "the mark is used up";
}

TEST_F(InterstitialIntegrationTest, AmazonNeverCallsNetworkBNotEvenFromItsButtons) {
  UseAmazon();
  InterstitialIntegration::ReturnedFromGame = true;
  StartAds();
  ASSERT_TRUE(world().load_objects(R"({"objects": [
    {"name": "CacheB", "components": [{"type": "Button", "on_click": [{"find": "Ads", "method": "CacheInterstitialAdNetworkB"}]}]},
    {"name": "ShowB", "components": [{"type": "Button", "on_click": [{"find": "Ads", "method": "ShowAdNetworkB"}]}]},
    {"name": "ShowA", "components": [{"type": "Button", "on_click": [{"find": "Ads", "method": "ShowAdNetworkA"}]}]}]})",
                                   "buttons"));
  world().tick();
  for (const char* button : {"CacheB", "ShowB", "ShowA"})
    EXPECT_TRUE(engine::ui::press(world(), button)) << button;
  // The return mark already counted 1 at the start, so these six game overs pass at the second and
  // the fifth. Neither pass adds a show, because the ShowA button has used up the cached ad.
  for (int i = 0; i < 6; ++i)
    InterstitialIntegration::ShowInterstialGameOverSurvival();
  EXPECT_TRUE(b().call_log().calls().empty());
  EXPECT_EQ(a().shows(), 1) << "the button showed network A's cached ad";
  // The draw decides which account is taken, so only the ending that the Amazon labels share is
  // checked.
  EXPECT_THAT(InterstitialIntegration::AdAccountLabel, ::testing::EndsWith(" Amazon"));
}

TEST_F(InterstitialIntegrationTest, InsideTheEditorNothingIsSetUpAndShowsOnlyLog) {
  world().services().application_stand_in()->set_editor(true);
  InterstitialIntegration::ReturnedFromGame = true;
  StartAds();
  EXPECT_TRUE(InterstitialIntegration::ReturnedFromGame) << "the start returns before using the mark";
  engine::LogCapture log;
  // Three game overs are needed to reach a survival pass; inside the editor that pass ends in a
  // log line and no network call. The double space in the expected text belongs to the message.
  for (int i = 0; i < 3; ++i)
    InterstitialIntegration::ShowInterstialGameOverSurvival();
  EXPECT_TRUE(log.contains("ADS Show  AdNetworkA")) << log.text();
  EXPECT_TRUE(a().call_log().calls().empty());
  EXPECT_TRUE(b().call_log().calls().empty());
}

// One account setting replaced by a faulty value while the others stay as shipped. The amazon flag
// must agree with the flavour in the setting's name; otherwise the fault sits in accounts that are
// not loaded and the set-up succeeds.
struct BrokenAccount {
  const char* name;
  bool amazon;
  const char* setting;
  const char* value;
};

class BrokenAccountTest : public InterstitialIntegrationTest,
                          public ::testing::WithParamInterface<BrokenAccount> {};

TEST_P(BrokenAccountTest, LeavesTheAdsOffWithOneLineNamingTheFlavourOnly) {
  const BrokenAccount& c = GetParam();
  if (c.amazon) UseAmazon();
  // The environment variable overrides the build setting of that name and must be in place before
  // the first start, which loads the accounts.
  testing::EnvVar broken(engine::BuildSettings::env_name(c.setting), c.value);
  engine::LogCapture log;
  InterstitialIntegration::ReturnedFromGame = true;
  StartAds();
  // A second start shows that the failure is reported once per process and not at every start.
  StartAds();
  for (int i = 0; i < 3; ++i)
    InterstitialIntegration::ShowInterstialGameOverSurvival();

  const std::string flavour = c.amazon ? "amazon" : "google_play";
  EXPECT_EQ(log.count("ADS not set up"), 1) << log.text();
  EXPECT_TRUE(log.contains("ADS not set up: the " + flavour +
                           " ad accounts of the build settings are missing or "
                           "malformed"))
      << log.text();
  // Very short values are left out, because a text such as "0" can turn up in an unrelated line.
  // Longer ones must not reach the log.
  if (std::string(c.value).size() > 2) {
    EXPECT_FALSE(log.contains(c.value));
  }
  EXPECT_FALSE(log.contains(c.setting));
  EXPECT_FALSE(InterstitialIntegration::AdsInitialized);
  EXPECT_TRUE(a().call_log().calls().empty());
  EXPECT_TRUE(b().call_log().calls().empty());
  // The requests still count and log: the return, then a pass at the second game over, then one more.
  EXPECT_EQ(InterstitialIntegration::InterstitialRequestCount, 1);
  // Four requests, three lines: the return counts 1, the first game over 2, the second passes and
  // resets the counter, and the third counts 1 again.
  EXPECT_EQ(log.count("Don't display Interstitial"), 3);
}

// Each row spoils one setting of one account, and that is enough to switch off the whole flavour
// although the other account is intact. Weights must be numbers above zero that add up to one:
// raising the second from 0.3 to 0.4 beside the shipped 0.7 gives 1.1 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenAccountTest,
    ::testing::Values(
        BrokenAccount{"AppIdShort", false, "ads_google_play_account1_network_a_app_id",
                      "b3f66dfa40c9868b0af76ad"},
        BrokenAccount{"AppIdNotHex", false, "ads_google_play_account2_network_a_app_id",
                      "0c2770d1c2b2929f01c4105g"},
        BrokenAccount{"SignatureLong", true, "ads_amazon_account1_network_a_app_signature",
                      "6345f85401c51c769fb211cb3d2cdfcaf48a4a0b0"},
        BrokenAccount{
            "SdkKeyUnderscore", false, "ads_google_play_account2_network_b_sdk_key",
            "Mr94bWRtEn4A2imDSDlNIODwt_nZim1PA6yL-SpIvjBFkzm1i0xrlpDGkNjr3HHkgJHa4Vuq2nLro9OikhSbg2"},
        BrokenAccount{
            "SdkKeyShort", true, "ads_amazon_account2_network_b_sdk_key",
            "Mr94bWRtEn4A2imDSDlNIODwt-nZim1PA6yL-SpIvjBFkzm1i0xrlpDGkNjr3HHkgJHa4Vuq2nLro9OikhSbg"},
        BrokenAccount{"LabelMissing", false, "ads_google_play_account1_label", ""},
        BrokenAccount{"WeightNotANumber", true, "ads_amazon_account2_weight", "most"},
        BrokenAccount{"WeightsNotAddingUpToOne", false, "ads_google_play_account2_weight", "0.4"},
        BrokenAccount{"WeightZero", false, "ads_google_play_account1_weight", "0"}),
    [](const ::testing::TestParamInfo<BrokenAccount>& row) { return std::string(row.param.name); });

TEST_F(InterstitialIntegrationTest, TheShippedAccountsArePickedByWeight) {
  for (const bool amazon : {false, true}) {
    const std::string store = amazon ? "Amazon" : "GooglePlay";
    const std::optional<AdAccounts> accounts = AdAccounts::Load(
        world().build_settings(), amazon ? AdAccounts::kAmazonFlavour : AdAccounts::kGooglePlayFlavour);
    ASSERT_TRUE(accounts) << store;
    // Must stop the test on failure, since both elements are indexed below.
    ASSERT_EQ(accounts->Accounts().size(), 2u);
    EXPECT_FLOAT_EQ(accounts->Accounts()[0].weight, 0.7f);
    EXPECT_FLOAT_EQ(accounts->Accounts()[1].weight, 0.3f);
    EXPECT_EQ(accounts->Pick(0.0f).label, "Pelquar " + store);
    // The boundary belongs to the lower part: a draw of exactly 0.3 still selects the same account
    // as 0, and 0.3001 selects the other. The parts of 0.3 and 0.7 match the two weights.
    EXPECT_EQ(accounts->Pick(0.3f).label, "Pelquar " + store);
    EXPECT_EQ(accounts->Pick(0.3001f).label, "Halvessa " + store);
    EXPECT_EQ(accounts->Pick(1.0f).label, "Halvessa " + store);
  }
}

TEST_F(InterstitialIntegrationTest, SetUpTakesTheAccountThatTheWorldsDrawSelects) {
  const std::optional<AdAccounts> accounts =
      AdAccounts::Load(world().build_settings(), AdAccounts::kGooglePlayFlavour);
  ASSERT_TRUE(accounts);
  std::vector<std::string> labels;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    // The set-up runs once per process, so without this reset every later seed would keep the
    // account of the first.
    InterstitialIntegration::ResetForTests();
    a().clear_calls();
    world().set_random(std::make_unique<engine::Random>(seed));
    // A copy of the generator gives the same next value without advancing the world's own, so this
    // predicts the draw. It holds only as long as the set-up takes the first value after the
    // seeding.
    engine::Random fork = world().random();
    const AdAccount& expected = accounts->Pick(fork.value());
    StartAds();
    EXPECT_EQ(InterstitialIntegration::AdAccountLabel, expected.label) << "seed " << seed;
    EXPECT_THAT(a().call_log().last_args("create"),
                ElementsAre(expected.network_a_app_id, expected.network_a_app_signature));
    labels.push_back(expected.label);
  }
  // Both accounts must occur among the twelve seeds; otherwise a set-up that ignored the draw
  // could pass the loop. The seeds are fixed, so the outcome repeats on every run.
  EXPECT_THAT(labels, ::testing::Contains("Pelquar GooglePlay"));
  EXPECT_THAT(labels, ::testing::Contains("Halvessa GooglePlay"));
}

}  // namespace
}  // namespace fivezones
