/*
 * Runs the consent and policy panels of a scene and carries the player's tracking choice from the
 * settings store to the services. Buttons arrive by name in on_ui_message, which looks up the
 * handler in a table. Handlers that change the opt-out first write it to the store and then call
 * ApplyStoredOptOut, which reads it back, sets the toggle and passes the choice on. The start
 * makes the same call, so a stored choice takes effect again in each scene that carries the
 * component.
 */
#include "services/privacy_policy.h"

#include <functional>
#include <map>

#include "model/analytics_startup.h"
#include "model/game_world.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/services/application.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"
#include "services/interstitial_integration.h"
#include "services/service_links.h"

namespace fivezones {
namespace {

// An empty reference is skipped, so callers can pass panels that a scene leaves out without
// checking them first.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.get()) o->set_active(active);
}

}  // namespace

// The strings are the names content uses. "_UI" and "_UIBanner" differ from their members'
// spelling, so renaming a member must leave its string alone.
void PrivacyPolicy::describe(engine::Fields& fields) {
  fields.required("_mainText", _mainText);
  fields.required("_policyLinks", _policyLinks);
  fields.required("_UI", _ui);
  fields.field("_UIBanner", _uiBanner);
  fields.field("_startPolicy", _startPolicy);
  fields.field("_startPolicyArrowA", _startPolicyArrowA);
  fields.field("_startPolicyArrowB", _startPolicyArrowB);
  fields.required("_startPolicyToggle", _startPolicyToggle);
  fields.field("_acceptStartPolicyButton", _acceptStartPolicyButton);
  fields.field("_optOutToggle", _optOutToggle);
  fields.required("_acceptStartPolicyButtonCanvasGroup", _acceptStartPolicyButtonCanvasGroup);
}

void PrivacyPolicy::on_start() {
  Instance = engine::Ref<PrivacyPolicy>(this);
  // The panels are put into their closed state here, whatever state the scene gave them.
  SetActive(_startPolicy, false);
  SetActive(_ui, false);
  SetActive(_mainText, true);
  SetActive(_policyLinks, false);
  // The stored acceptance is read now, not when the delay ends.
  if (!HasAcceptedStartPolicy()) invoke("ShowStartPolicy", kStartPolicyDelay, [this] { ShowStartPolicy(); });
  ApplyStoredOptOut();
}

bool PrivacyPolicy::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  // Built on the first message and shared by all instances. The keys are views of string literals,
  // which live as long as the process. A new handler can be reached from content only once it has
  // an entry here.
  static const std::map<std::string_view, void (PrivacyPolicy::*)(), std::less<>> handlers = {
      {"UpdateStartPolicyUI", &PrivacyPolicy::UpdateStartPolicyUI},
      {"OnClickAcceptStartPolicy", &PrivacyPolicy::OnClickAcceptStartPolicy},
      {"OnToggleTrackingOptOut", &PrivacyPolicy::OnToggleTrackingOptOut},
      {"ActivatePolicyGUI", &PrivacyPolicy::ActivatePolicyGUI},
      {"ClosePolicyGUI", &PrivacyPolicy::ClosePolicyGUI},
      {"ActivatePolicyBannerGUI", &PrivacyPolicy::ActivatePolicyBannerGUI},
      {"ClosePolicyBannerGUI", &PrivacyPolicy::ClosePolicyBannerGUI},
      {"AgreePolicy", &PrivacyPolicy::AgreePolicy},
      {"OnButtonOptOutQuit", &PrivacyPolicy::OnButtonOptOutQuit},
      {"OnButtonLinks", &PrivacyPolicy::OnButtonLinks},
      {"ButtonAnalyticsPrivacyPolicy", &PrivacyPolicy::ButtonAnalyticsPrivacyPolicy},
      {"ButtonGooglePrivacyPolicy", &PrivacyPolicy::ButtonGooglePrivacyPolicy},
      {"ButtonAdNetworkAPrivacyPolicy", &PrivacyPolicy::ButtonAdNetworkAPrivacyPolicy},
      {"ButtonAdNetworkBPrivacyPolicy", &PrivacyPolicy::ButtonAdNetworkBPrivacyPolicy},
      {"ButtonAdNetworkCPrivacyPolicy", &PrivacyPolicy::ButtonAdNetworkCPrivacyPolicy},
      {"ButtonAdNetworkDPrivacyPolicy", &PrivacyPolicy::ButtonAdNetworkDPrivacyPolicy},
  };
  auto it = handlers.find(method);
  if (it == handlers.end()) return false;
  (this->*(it->second))();
  return true;
}

void PrivacyPolicy::ShowStartPolicy() {
  SetActive(_startPolicy, true);
  // The box may already have a state when the panel opens, so the arrows and the accept button are
  // matched to it at once.
  UpdateStartPolicyUI();
}

void PrivacyPolicy::UpdateStartPolicyUI() {
  const engine::UiToggle* toggle = _startPolicyToggle.get();
  // A missing toggle counts as not ticked, which leaves the accept button disabled and faded to
  // kAcceptDisabledAlpha.
  const bool ticked = toggle != nullptr && toggle->is_on();
  SetActive(_startPolicyArrowA, !ticked);
  SetActive(_startPolicyArrowB, ticked);
  if (engine::UiButton* accept = _acceptStartPolicyButton.get()) accept->set_interactable(ticked);
  if (engine::UiPanel* group = _acceptStartPolicyButtonCanvasGroup.get()) {
    group->set_alpha(ticked ? 1.0f : kAcceptDisabledAlpha);
  }
}

void PrivacyPolicy::OnClickAcceptStartPolicy() {
  // Any value but 0 makes HasAcceptedStartPolicy true, so later starts no longer schedule the
  // panel.
  SetAcceptedStartPolicy(1);
  AnalyticsStartup::LogEvent("OnClickAcceptStartPolicy");
  SetActive(_startPolicy, false);
}

void PrivacyPolicy::OnToggleTrackingOptOut() {
  const engine::UiToggle* toggle = _optOutToggle.get();
  // Stored before it is applied, because ApplyStoredOptOut takes the choice from the settings and
  // not from the toggle.
  SetOptOut(toggle != nullptr && toggle->is_on() ? 1 : 0);
  ApplyStoredOptOut();
}

void PrivacyPolicy::ActivatePolicyGUI() {
  // The component's own object comes first, so that a panel placed beneath it can show. The text
  // and links are then reset, so the panel always opens on the main text.
  object().set_active(true);
  SetActive(_ui, true);
  SetActive(_mainText, true);
  SetActive(_policyLinks, false);
  SetActive(_uiBanner, false);
  AnalyticsStartup::LogEvent("ActivatePolicyGUI");
}

void PrivacyPolicy::ClosePolicyGUI() {
  SetActive(_ui, false);
  // Brings back the banner that ActivatePolicyGUI hid.
  SetActive(_uiBanner, true);
}

void PrivacyPolicy::ActivatePolicyBannerGUI() {
  SetActive(_uiBanner, true);
}

void PrivacyPolicy::ClosePolicyBannerGUI() {
  SetActive(_uiBanner, false);
}

void PrivacyPolicy::AgreePolicy() {
  // Kept under a different key from the first-run acceptance, so agreeing here does not stop the
  // first-run panel from opening.
  SetAgreedPolicy(1);
  world().load_scene("Game");
}

void PrivacyPolicy::OnButtonOptOutQuit() {
  AnalyticsStartup::LogEvent("OnButtonOptOutQuit");
  // Written directly, without reading the toggle; ApplyStoredOptOut then ticks the toggle to
  // match. Both steps come before quit, so the choice is stored by the time the application is
  // told to end.
  SetOptOut(1);
  ApplyStoredOptOut();
  world().services().application().quit();
}

void PrivacyPolicy::OnButtonLinks() {
  OpenLink(ServiceLinks::kPrivacyMaker);
}

void PrivacyPolicy::ButtonAnalyticsPrivacyPolicy() {
  OpenLink(ServiceLinks::kPrivacyAnalytics);
}

void PrivacyPolicy::ButtonGooglePrivacyPolicy() {
  OpenLink(ServiceLinks::kPrivacyGoogle);
}

void PrivacyPolicy::ButtonAdNetworkAPrivacyPolicy() {
  OpenLink(ServiceLinks::kPrivacyAdNetworkA);
}

void PrivacyPolicy::ButtonAdNetworkBPrivacyPolicy() {
  OpenLink(ServiceLinks::kPrivacyAdNetworkB);
}

void PrivacyPolicy::ButtonAdNetworkCPrivacyPolicy() {
  OpenLink(ServiceLinks::kPrivacyAdNetworkC);
}

void PrivacyPolicy::ButtonAdNetworkDPrivacyPolicy() {
  OpenLink(ServiceLinks::kPrivacyAdNetworkD);
}

void PrivacyPolicy::OpenLink(std::string_view setting) {
  const std::string link = ServiceLinks::Get(world().build_settings(), setting);
  // Get has already logged a warning when the link is empty, so the press just does nothing.
  if (!link.empty()) world().services().application().open_url(link);
}

void PrivacyPolicy::AgreePolicyReset() {
  SetAgreedPolicy(0);
}

bool PrivacyPolicy::IsUIActive() const {
  // An unbound panel reads as not active.
  const engine::SceneObject* ui = _ui.get();
  return ui != nullptr && ui->active_self();
}

bool PrivacyPolicy::IsPolicyActive() const {
  const engine::SceneObject* start = _startPolicy.get();
  // The banner is not counted: with only the banner showing this is false.
  return IsUIActive() || (start != nullptr && start->active_self());
}

void PrivacyPolicy::ApplyStoredOptOut() {
  // The stored value is the reverse of consent: 0, also the default when nothing is stored, passes
  // true, and any other value passes false. The toggle is set without notifying, because a change
  // message would reach OnToggleTrackingOptOut, which stores the value and calls this method
  // again.
  if (GetOptOut() == 0) {
    if (engine::UiToggle* toggle = _optOutToggle.get()) toggle->set_is_on_without_notify(false);
    ApplyTrackingConsent(true);
  } else {
    ApplyTrackingConsent(false);
    if (engine::UiToggle* toggle = _optOutToggle.get()) toggle->set_is_on_without_notify(true);
  }
}

void PrivacyPolicy::ApplyTrackingConsent(bool consent) {
  // Each service is told only outside the editor; the ad networks only once they are set up.
  TrackingConsent::ApplyToAnalytics(consent);
  InterstitialIntegration::ApplyAdConsent(consent);
}

bool PrivacyPolicy::HasAcceptedStartPolicy() {
  // A key that was never stored reads 0, which is how a first run is recognised.
  return GameWorld::Settings().get_int(kAgreedStartPolicyKey, 0) != 0;
}

void PrivacyPolicy::SetAcceptedStartPolicy(int value) {
  GameWorld::Settings().set_int(kAgreedStartPolicyKey, value);
}

int PrivacyPolicy::GetOptOut() {
  return GameWorld::Settings().get_int(kOptOutToggleKey, 0);
}

void PrivacyPolicy::SetOptOut(int value) {
  GameWorld::Settings().set_int(kOptOutToggleKey, value);
}

void PrivacyPolicy::SetAgreedPolicy(int value) {
  GameWorld::Settings().set_int(kAgreedPolicyKey, value);
}

}  // namespace fivezones
