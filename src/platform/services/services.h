#pragma once

#include <memory>

#include "platform/services/ad_network_a.h"
#include "platform/services/ad_network_b.h"
#include "platform/services/analytics_service.h"
#include "platform/services/application.h"
#include "platform/services/localization.h"
#include "platform/services/review_prompt.h"
#include "platform/services/usage_tracking.h"

namespace engine {

class AdNetworkAStandIn;
class AdNetworkBStandIn;
class AnalyticsStandIn;
class ApplicationStandIn;
class ReviewPromptStandIn;
class UsageTrackingStandIn;

// The outside services the game talks to, one of each, owned in one place. Each starts as its
// recording stand-in; a setter swaps in another implementation.
class Services {
 public:
  Services();
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  AnalyticsService& analytics() { return *analytics_; }
  AdNetworkA& ad_network_a() { return *ad_network_a_; }
  AdNetworkB& ad_network_b() { return *ad_network_b_; }
  UsageTracking& usage_tracking() { return *usage_tracking_; }
  ReviewPrompt& review_prompt() { return *review_prompt_; }
  Localization& localization() { return localization_; }
  const Localization& localization() const { return localization_; }
  Application& application() { return *application_; }

  // The stand-ins behind the interfaces, for tests; nullptr once another implementation was set.
  AnalyticsStandIn* analytics_stand_in();
  AdNetworkAStandIn* ad_network_a_stand_in();
  AdNetworkBStandIn* ad_network_b_stand_in();
  UsageTrackingStandIn* usage_tracking_stand_in();
  ReviewPromptStandIn* review_prompt_stand_in();
  ApplicationStandIn* application_stand_in();

  // Replace a service; passing null is a programmer error and keeps the current one.
  void set_analytics(std::unique_ptr<AnalyticsService> service);
  void set_ad_network_a(std::unique_ptr<AdNetworkA> service);
  void set_ad_network_b(std::unique_ptr<AdNetworkB> service);
  void set_usage_tracking(std::unique_ptr<UsageTracking> service);
  void set_review_prompt(std::unique_ptr<ReviewPrompt> service);
  void set_application(std::unique_ptr<Application> service);

 private:
  std::unique_ptr<AnalyticsService> analytics_;
  std::unique_ptr<AdNetworkA> ad_network_a_;
  std::unique_ptr<AdNetworkB> ad_network_b_;
  std::unique_ptr<UsageTracking> usage_tracking_;
  std::unique_ptr<ReviewPrompt> review_prompt_;
  std::unique_ptr<Application> application_;
  Localization localization_;
};

}  // namespace engine
