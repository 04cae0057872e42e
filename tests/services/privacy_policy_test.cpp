#include "services/privacy_policy.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "platform/base/log_capture.h"
#include "platform/core/build_settings.h"
#include "platform/services/ad_network_a_stand_in.h"
#include "platform/services/ad_network_b_stand_in.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/application_stand_in.h"
#include "platform/services/services.h"
#include "platform/services/usage_tracking_stand_in.h"
#include "platform/ui/ui_driver.h"
#include "support/engine/env_var.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

// Loads the shipped template, so the object names pressed and looked up below must match that
// content.
constexpr const char* kPanel = R"({"objects": [{"template": "UI/PrivacyPolicy"}]})";
constexpr const char* kAds =
    R"({"objects": [{"name": "Ads", "components": [{"type": "InterstitialIntegration"}]}]})";

class PrivacyPolicyTest : public testing::GameFixture {
 protected:
  // Places the shipped consent screen and runs its start.
  void StartPanel() {
    ASSERT_TRUE(world().load_objects(kPanel, "panel"));
    ASSERT_EQ(world().content_error_count(), 0);
    world().tick();
  }
  // Adds up the world's own frame time and rounds up to whole frames: at 0.02 seconds a frame,
  // 0.05 seconds takes three ticks. It needs a frame time above zero to end.
  void RunSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += world().time().delta())
      world().tick();
  }
  // Relies on find_object passing over inactive objects: StartPolicy belongs to the screen from
  // the beginning, yet must read as not shown until it opens.
  bool Shown(const char* name) { return world().find_object(name) != nullptr; }
  // Valid only while the first-run panel is open; a hidden button is not found and the lookup is
  // not checked.
  engine::UiButton& AcceptButton() {
    return *world().find_object("AcceptStartPolicy")->get_component<engine::UiButton>();
  }
  float AcceptAlpha() {
    return world().find_object("AcceptStartPolicy")->get_component<engine::UiPanel>()->alpha();
  }
  // Sends one prefixed and one bare event; the number of them that reached the service.
  int ProbeEventsPassing() {
    // Clearing first makes the count cover the two probes alone: 2 with consent, 0 after an
    // opt-out. Earlier calls are lost, so check them before probing.
    analytics().clear_calls();
    GameModel::LogEvent("Probe");
    AnalyticsStartup::LogEvent("Bare probe");
    return analytics().call_log().count("log_event");
  }
};

// Stored acceptance, stored opt-out, Amazon flavour, ads object placed before the panel, analytics
// started before the scene.
using ConsentCase = std::tuple<bool, bool, bool, bool, bool>;

class ConsentMatrixTest : public PrivacyPolicyTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentMatrixTest, TheStoredChoiceReachesEveryServiceAndTheGateInAnyStartOrder) {
  const auto [accepted, opted_out, amazon, ads_first, analytics_first] = GetParam();
  if (accepted) store().set_int("AGREED_START_POLICY", 1);
  if (opted_out) store().set_int("OPT_OUT_TOGGLE", 1);
  std::optional<testing::EnvVar> flavour;
  if (amazon) flavour.emplace("FIVEZONES_IS_AMAZON_BUILD", "1");

  // Analytics starts either before the scene or after its first tick. In the second case the
  // choice was applied before analytics ran, and it must still hold afterwards.
  if (analytics_first) AnalyticsStartup::Init();
  // Both objects are placed before the one tick, so neither has started when the other arrives and
  // only their order differs.
  ASSERT_TRUE(world().load_objects(ads_first ? kAds : kPanel, "first"));
  ASSERT_TRUE(world().load_objects(ads_first ? kPanel : kAds, "second"));
  world().tick();
  if (!analytics_first) AnalyticsStartup::Init();
  // Longer than the 0.2 second delay, so a first-run panel that is due has opened by the final
  // check.
  RunSeconds(0.3f);

  const bool consent = !opted_out;
  engine::Services& services = world().services();
  EXPECT_EQ(analytics().logging_enabled(), consent);
  EXPECT_EQ(services.usage_tracking_stand_in()->limit_user_tracking(), !consent);
  EXPECT_EQ(services.ad_network_a_stand_in()->data_collection_restricted(), !consent);
  if (amazon) {
    EXPECT_TRUE(services.ad_network_b_stand_in()->call_log().calls().empty());
  } else {
    EXPECT_EQ(services.ad_network_b_stand_in()->user_consent(), consent ? "true" : "false");
  }
  EXPECT_EQ(ProbeEventsPassing(), consent ? 2 : 0);
  // The toggle shows the opt-out, the reverse of consent.
  EXPECT_EQ(PrivacyPolicy::Instance.get()->_optOutToggle.get()->is_on(), opted_out);
  EXPECT_EQ(Shown("StartPolicy"), !accepted);
}

INSTANTIATE_TEST_SUITE_P(Matrix, ConsentMatrixTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool(), ::testing::Bool(),
                                            ::testing::Bool(), ::testing::Bool()));

TEST_F(PrivacyPolicyTest, FreshInstallTracksWithConsentBeforeTheFirstRunPanelOpensAtPointTwoSeconds) {
  StartPanel();
  EXPECT_TRUE(analytics().logging_enabled());
  EXPECT_FALSE(world().services().usage_tracking_stand_in()->limit_user_tracking());
  // This step and the next enclose the 0.2 second delay: the panel is still shut after 0.17 and
  // open after a total of at least 0.22.
  RunSeconds(0.17f);
  EXPECT_FALSE(Shown("StartPolicy"));
  RunSeconds(0.05f);
  EXPECT_TRUE(Shown("StartPolicy"));
  // The two queries differ: the first-run panel counts as an active policy but not as the full
  // screen being open.
  EXPECT_FALSE(PrivacyPolicy::Instance.get()->IsUIActive());
  EXPECT_TRUE(PrivacyPolicy::Instance.get()->IsPolicyActive());
}

TEST_F(PrivacyPolicyTest, AcceptStaysDimmedAndShutUntilTheBoxIsTicked) {
  StartPanel();
  RunSeconds(0.25f);
  ASSERT_TRUE(Shown("StartPolicy"));
  EXPECT_TRUE(Shown("ArrowTick"));
  EXPECT_FALSE(Shown("ArrowAccept"));
  EXPECT_FALSE(AcceptButton().interactable());
  EXPECT_FLOAT_EQ(AcceptAlpha(), 0.3f);
  // A press on a button that is not interactable reports false, and the store must stay untouched.
  EXPECT_FALSE(engine::ui::press(world(), "AcceptStartPolicy"));
  EXPECT_EQ(store().get_int("AGREED_START_POLICY", 0), 0);

  ASSERT_TRUE(engine::ui::set_toggle(world(), "StartPolicyToggle", true));
  EXPECT_FALSE(Shown("ArrowTick"));
  EXPECT_TRUE(Shown("ArrowAccept"));
  EXPECT_TRUE(AcceptButton().interactable());
  EXPECT_FLOAT_EQ(AcceptAlpha(), 1.0f);

  // Unticking has to undo everything; a handler that only ever unlocked the button would pass the
  // checks above.
  ASSERT_TRUE(engine::ui::set_toggle(world(), "StartPolicyToggle", false));
  EXPECT_TRUE(Shown("ArrowTick"));
  EXPECT_FALSE(AcceptButton().interactable());
  EXPECT_FLOAT_EQ(AcceptAlpha(), 0.3f);

  ASSERT_TRUE(engine::ui::set_toggle(world(), "StartPolicyToggle", true));
  EXPECT_TRUE(engine::ui::press(world(), "AcceptStartPolicy"));
  EXPECT_EQ(store().get_int("AGREED_START_POLICY", 0), 1);
  EXPECT_EQ(EventsNamed("OnClickAcceptStartPolicy"), 1);
  EXPECT_FALSE(Shown("StartPolicy"));
  // The default of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(store().get_int("OPT_OUT_TOGGLE", -1), -1) << "accepting leaves the opt-out alone";

  // A new screen in the same process has to read the stored acceptance; one second is five times
  // the opening delay.
  world().destroy(world().find_object("PrivacyPolicy"));
  StartPanel();
  RunSeconds(1.0f);
  EXPECT_FALSE(Shown("StartPolicy")) << "an accepted panel never opens again";
}

TEST_F(PrivacyPolicyTest, TheOptOutToggleIsStoredAppliedAtOnceAndAgainAtTheNextStart) {
  // Stored in advance so that the first-run panel stays shut and the banner can be used at once.
  store().set_int("AGREED_START_POLICY", 1);
  StartPanel();
  EXPECT_TRUE(engine::ui::press(world(), "PolicyBanner"));
  EXPECT_TRUE(Shown("PolicyPanel"));
  EXPECT_FALSE(Shown("PolicyBanner"));
  EXPECT_FALSE(Shown("PolicyLinks"));
  EXPECT_EQ(EventsNamed("ActivatePolicyGUI"), 1);

  ASSERT_TRUE(engine::ui::set_toggle(world(), "OptOutToggle", true));
  EXPECT_EQ(store().get_int("OPT_OUT_TOGGLE", 0), 1);
  EXPECT_FALSE(analytics().logging_enabled());
  EXPECT_TRUE(world().services().usage_tracking_stand_in()->limit_user_tracking());
  EXPECT_EQ(ProbeEventsPassing(), 0);

  EXPECT_TRUE(engine::ui::press(world(), "ClosePolicy"));
  EXPECT_FALSE(Shown("PolicyPanel"));
  EXPECT_TRUE(Shown("PolicyBanner"));

  world().destroy(world().find_object("PrivacyPolicy"));
  world().tick();
  // Reset by hand so that the check after the restart passes only if the new start applies the
  // stored opt-out again, and not because the old value was still there.
  world().services().usage_tracking_stand_in()->set_limit_user_tracking(false);
  StartPanel();
  EXPECT_TRUE(PrivacyPolicy::Instance.get()->_optOutToggle.get()->is_on());
  EXPECT_TRUE(world().services().usage_tracking_stand_in()->limit_user_tracking());

  PrivacyPolicy::Instance.get()->ActivatePolicyGUI();
  ASSERT_TRUE(engine::ui::set_toggle(world(), "OptOutToggle", false));
  // The default of 1 would expose a missing key, so a 0 must really have been written.
  EXPECT_EQ(store().get_int("OPT_OUT_TOGGLE", 1), 0);
  EXPECT_EQ(ProbeEventsPassing(), 2);
}

TEST_F(PrivacyPolicyTest, OptOutAndQuitSendsItsEventThenLimitsTrackingThenQuits) {
  store().set_int("AGREED_START_POLICY", 1);
  StartPanel();
  PrivacyPolicy::Instance.get()->ActivatePolicyGUI();
  analytics().clear_calls();
  EXPECT_TRUE(engine::ui::press(world(), "OptOutQuit"));

  // The event has to go out while logging is still enabled; the other way round, the opt-out would
  // hold it back. Exactly two calls also means that switching the toggle does not send the choice
  // a second time.
  const auto& calls = analytics().call_log().calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].method, "log_event");
  EXPECT_THAT(calls[0].args, ::testing::ElementsAre("OnButtonOptOutQuit"));
  EXPECT_EQ(calls[1].method, "set_logging_enabled");
  EXPECT_THAT(calls[1].args, ::testing::ElementsAre("false"));
  EXPECT_EQ(store().get_int("OPT_OUT_TOGGLE", 0), 1);
  EXPECT_TRUE(PrivacyPolicy::Instance.get()->_optOutToggle.get()->is_on());
  EXPECT_TRUE(world().services().application().quit_requested());
  // Comes last because the probe clears the call log that calls refers to.
  EXPECT_EQ(ProbeEventsPassing(), 0);
}

TEST_F(PrivacyPolicyTest, FullPanelOpensOnItsMainTextEvenWhenTheScreenWasSwitchedOff) {
  store().set_int("AGREED_START_POLICY", 1);
  StartPanel();
  PrivacyPolicy& policy = *PrivacyPolicy::Instance.get();
  policy.ClosePolicyBannerGUI();
  // With the root switched off, showing only the inner panels would leave them hidden under an
  // inactive parent, so opening has to switch the root on as well.
  policy.object().set_active(false);
  policy.ActivatePolicyGUI();
  EXPECT_TRUE(policy.object().active_self());
  EXPECT_TRUE(Shown("MainText"));
  EXPECT_FALSE(Shown("PolicyLinks"));
  EXPECT_FALSE(Shown("PolicyBanner"));
  policy.ClosePolicyGUI();
  EXPECT_TRUE(Shown("PolicyBanner")) << "closing shows the banner though it was hidden before";
  policy.ClosePolicyBannerGUI();
  EXPECT_FALSE(Shown("PolicyBanner"));
  policy.ActivatePolicyBannerGUI();
  EXPECT_TRUE(Shown("PolicyBanner"));
}

TEST_F(PrivacyPolicyTest, AScreenWithoutItsOptionalPartsSkipsThem) {
  // Only five references are given. Others, such as the opt-out toggle, stay unset, and the calls
  // below must pass over them without failing.
  ASSERT_TRUE(world().load_objects(R"({"objects": [{"name": "Bare",
    "components": [{"type": "PrivacyPolicy", "_mainText": "Bare/UI/Main", "_policyLinks": "Bare/UI/Links",
      "_UI": "Bare/UI", "_startPolicyToggle": "Bare/Tick", "_acceptStartPolicyButtonCanvasGroup": "Bare/Group"}],
    "children": [{"name": "UI", "children": [{"name": "Main"}, {"name": "Links"}]},
      {"name": "Tick", "components": [{"type": "Toggle"}]}, {"name": "Group", "components": [{"type": "CanvasGroup"}]}]}]})",
                                   "bare"));
  ASSERT_EQ(world().content_error_count(), 0);
  world().tick();
  RunSeconds(0.3f);
  PrivacyPolicy& policy = *PrivacyPolicy::Instance.get();
  policy.ActivatePolicyGUI();
  EXPECT_TRUE(policy.IsUIActive());
  policy.ClosePolicyGUI();
  policy.ActivatePolicyBannerGUI();
  policy.OnToggleTrackingOptOut();
  EXPECT_FALSE(policy.IsPolicyActive());
  // The parts that are present still work: the box is unticked, so the accept group is dimmed.
  EXPECT_FLOAT_EQ(policy._acceptStartPolicyButtonCanvasGroup.get()->alpha(), 0.3f);
}

TEST_F(PrivacyPolicyTest, InstanceIsTheLastStartedScreenAndReadsNoneOnceItIsGone) {
  StartPanel();
  PrivacyPolicy* first = PrivacyPolicy::Instance.get();
  ASSERT_NE(first, nullptr);
  world().load_scene("Game");
  world().tick();
  // The scene load took the screen with it, and Instance must then read null instead of pointing
  // at a dead object.
  EXPECT_EQ(PrivacyPolicy::Instance.get(), nullptr);
  StartPanel();
  // Compared with null and not with first, because a new object may be given the freed address.
  EXPECT_NE(PrivacyPolicy::Instance.get(), nullptr);
}

TEST_F(PrivacyPolicyTest, AgreeingStoresItAndLoadsTheGameScene) {
  store().set_int("AGREED_START_POLICY", 1);
  StartPanel();
  PrivacyPolicy::Instance.get()->ActivatePolicyGUI();
  EXPECT_TRUE(engine::ui::press(world(), "AgreePolicy"));
  world().tick();
  EXPECT_EQ(store().get_int("AGREED_POLICY", -1), 1);
  EXPECT_EQ(world().active_scene_name(), "Game");
  // Static, so it works although the screen went away with its scene. The default of -1 shows that
  // it stores 0 and does not remove the key.
  PrivacyPolicy::AgreePolicyReset();
  EXPECT_EQ(store().get_int("AGREED_POLICY", -1), 0);
}

TEST_F(PrivacyPolicyTest, EachLinkButtonOpensItsHttpsPage) {
  StartPanel();
  PrivacyPolicy& policy = *PrivacyPolicy::Instance.get();
  // Each pair joins a method name, as a button would send it, to the build setting that holds its
  // page. Calling by name also catches a method that the message dispatch does not know.
  const std::pair<const char*, const char*> links[] = {
      {"OnButtonLinks", "privacy_link_maker"},
      {"ButtonAnalyticsPrivacyPolicy", "privacy_link_analytics"},
      {"ButtonGooglePrivacyPolicy", "privacy_link_google"},
      {"ButtonAdNetworkAPrivacyPolicy", "privacy_link_ad_network_a"},
      {"ButtonAdNetworkBPrivacyPolicy", "privacy_link_ad_network_b"},
      {"ButtonAdNetworkCPrivacyPolicy", "privacy_link_ad_network_c"},
      {"ButtonAdNetworkDPrivacyPolicy", "privacy_link_ad_network_d"},
  };
  engine::ApplicationStandIn& app = *world().services().application_stand_in();
  for (const auto& [method, setting] : links) {
    // Cleared for each row, so that the arguments read below cannot come from the previous link.
    app.clear_calls();
    ASSERT_TRUE(policy.on_ui_message(method, ""));
    const std::string page = world().build_settings().get_string(setting);
    EXPECT_THAT(page, ::testing::StartsWith("https://")) << setting;
    EXPECT_THAT(app.call_log().last_args("open_url"), ::testing::ElementsAre(page)) << method;
  }
  PrivacyPolicy::Instance.get()->ActivatePolicyGUI();
  app.clear_calls();
  EXPECT_TRUE(engine::ui::press(world(), "PrivacyLink"));
  EXPECT_EQ(app.call_log().count("open_url"), 1);

  // The screen started long before this override, so the link must be read at the press. A plain
  // http address is refused with a log line and no page is opened.
  testing::EnvVar plain(engine::BuildSettings::env_name("privacy_link_google"),
                        "http://policies.example/privacy");
  engine::LogCapture log;
  app.clear_calls();
  policy.ButtonGooglePrivacyPolicy();
  EXPECT_EQ(app.call_log().count("open_url"), 0);
  EXPECT_TRUE(
      log.contains("build setting 'privacy_link_google' is not an https link; the page is not opened"))
      << log.text();
}

TEST_F(PrivacyPolicyTest, InsideTheEditorTheChoiceIsStoredButNoServiceIsTold) {
  world().services().application_stand_in()->set_editor(true);
  StartPanel();
  PrivacyPolicy::Instance.get()->ActivatePolicyGUI();
  ASSERT_TRUE(engine::ui::set_toggle(world(), "OptOutToggle", true));
  EXPECT_EQ(store().get_int("OPT_OUT_TOGGLE", 0), 1);
  // Opening the full panel logs an event, so analytics is checked for this one method and not for
  // an empty log.
  EXPECT_EQ(analytics().call_log().count("set_logging_enabled"), 0);
  EXPECT_TRUE(world().services().usage_tracking_stand_in()->call_log().calls().empty());
}

}  // namespace
}  // namespace fivezones
