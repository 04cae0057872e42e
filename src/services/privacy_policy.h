#pragma once

#include <string_view>

#include "model/tracking_consent.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_message_handler.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_toggle.h"

namespace fivezones {

// The privacy UI of a scene: the first-run consent panel (ticked and accepted once, then never shown
// again), the tracking opt-out toggle, the full policy panel with its small banner, and the buttons
// to the privacy pages. Every start re-applies the stored opt-out to analytics, the engine's usage
// tracking and both ad networks. One per scene; the last one started is PrivacyPolicy::Instance.
class PrivacyPolicy : public engine::Component, public engine::UiMessageHandler {
 public:
  static constexpr std::string_view kAgreedStartPolicyKey = "AGREED_START_POLICY";
  static constexpr std::string_view kOptOutToggleKey = TrackingConsent::kOptOutKey;
  static constexpr std::string_view kAgreedPolicyKey = "AGREED_POLICY";
  // Seconds after the start before the first-run panel opens.
  static constexpr float kStartPolicyDelay = 0.2f;
  // The accept button's alpha while the consent box is not ticked.
  static constexpr float kAcceptDisabledAlpha = 0.3f;

  void describe(engine::Fields& fields) override;
  void on_start() override;
  // Content binds every public operation below that takes no argument, by name.
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // Arrows and accept button follow the consent tick box; bound to the box.
  void UpdateStartPolicyUI();
  // Stores the acceptance, sends "OnClickAcceptStartPolicy" and closes the first-run panel.
  void OnClickAcceptStartPolicy();
  // Stores the opt-out toggle's state and applies it at once; bound to the toggle.
  void OnToggleTrackingOptOut();
  void ActivatePolicyGUI();
  void ClosePolicyGUI();
  void ActivatePolicyBannerGUI();
  void ClosePolicyBannerGUI();
  // Stores "AGREED_POLICY" = 1 and loads the scene "Game".
  void AgreePolicy();
  // Sends "OnButtonOptOutQuit", then stores and applies the opt-out (the event is the last one that
  // passes), then quits.
  void OnButtonOptOutQuit();
  void OnButtonLinks();
  void ButtonAnalyticsPrivacyPolicy();
  void ButtonGooglePrivacyPolicy();
  void ButtonAdNetworkAPrivacyPolicy();
  void ButtonAdNetworkBPrivacyPolicy();
  void ButtonAdNetworkCPrivacyPolicy();
  void ButtonAdNetworkDPrivacyPolicy();

  static void AgreePolicyReset();
  // Tests only: no instance, as in a fresh process.
  static void ResetForTests() { Instance = {}; }
  // Whether the full panel itself is active.
  bool IsUIActive() const;
  // The full panel or the first-run panel is up.
  bool IsPolicyActive() const;

  // The component of the last scene that started one; reads none once it is destroyed.
  static inline engine::Ref<PrivacyPolicy> Instance;

  engine::Ref<engine::SceneObject> _mainText;
  engine::Ref<engine::SceneObject> _policyLinks;
  // The full policy panel and its small banner, "_UI" and "_UIBanner" in content (C++ reserves names
  // of an underscore and a capital). The banner may be absent in scenes that never open the panel.
  engine::Ref<engine::SceneObject> _ui;
  engine::Ref<engine::SceneObject> _uiBanner;
  // The first-run consent panel; may be absent.
  engine::Ref<engine::SceneObject> _startPolicy;
  // Hint arrows while the consent box is not ticked (A) and ticked (B); may be absent.
  engine::Ref<engine::SceneObject> _startPolicyArrowA;
  engine::Ref<engine::SceneObject> _startPolicyArrowB;
  engine::Ref<engine::UiToggle> _startPolicyToggle;
  // May be absent.
  engine::Ref<engine::UiButton> _acceptStartPolicyButton;
  // May be absent.
  engine::Ref<engine::UiToggle> _optOutToggle;
  // Fades the accept button.
  engine::Ref<engine::UiPanel> _acceptStartPolicyButtonCanvasGroup;

 private:
  static bool HasAcceptedStartPolicy();
  static void SetAcceptedStartPolicy(int value);
  static int GetOptOut();
  static void SetOptOut(int value);
  static void SetAgreedPolicy(int value);

  void ShowStartPolicy();
  void ApplyStoredOptOut();
  // Consent (true) or limited tracking (false) to analytics, usage tracking and both ad networks.
  static void ApplyTrackingConsent(bool consent);
  void OpenLink(std::string_view setting);
};

}  // namespace fivezones
