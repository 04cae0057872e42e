#include "platform/services/services.h"

#include <cassert>
#include <utility>

#include "platform/services/ad_network_a_stand_in.h"
#include "platform/services/ad_network_b_stand_in.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/application_stand_in.h"
#include "platform/services/review_prompt_stand_in.h"
#include "platform/services/usage_tracking_stand_in.h"

namespace engine {
namespace {

template <typename Interface>
void replace(std::unique_ptr<Interface>& slot, std::unique_ptr<Interface> service) {
  assert(service != nullptr && "a service cannot be replaced by nothing");
  if (service != nullptr) slot = std::move(service);
}

}  // namespace

Services::Services()
    : analytics_(std::make_unique<AnalyticsStandIn>()),
      ad_network_a_(std::make_unique<AdNetworkAStandIn>()),
      ad_network_b_(std::make_unique<AdNetworkBStandIn>()),
      usage_tracking_(std::make_unique<UsageTrackingStandIn>()),
      review_prompt_(std::make_unique<ReviewPromptStandIn>()),
      application_(std::make_unique<ApplicationStandIn>()) {}

Services::~Services() = default;

// The cast checks the object's real type, giving null for an unrelated implementation instead of a
// wrongly typed pointer.
AnalyticsStandIn* Services::analytics_stand_in() {
  return dynamic_cast<AnalyticsStandIn*>(analytics_.get());
}
AdNetworkAStandIn* Services::ad_network_a_stand_in() {
  return dynamic_cast<AdNetworkAStandIn*>(ad_network_a_.get());
}
AdNetworkBStandIn* Services::ad_network_b_stand_in() {
  return dynamic_cast<AdNetworkBStandIn*>(ad_network_b_.get());
}
UsageTrackingStandIn* Services::usage_tracking_stand_in() {
  return dynamic_cast<UsageTrackingStandIn*>(usage_tracking_.get());
}
ReviewPromptStandIn* Services::review_prompt_stand_in() {
  return dynamic_cast<ReviewPromptStandIn*>(review_prompt_.get());
}
ApplicationStandIn* Services::application_stand_in() {
  return dynamic_cast<ApplicationStandIn*>(application_.get());
}

// Passing a new AnalyticsStandIn works too: analytics_stand_in() then returns that object, with
// its own call log.
void Services::set_analytics(std::unique_ptr<AnalyticsService> service) {
  replace(analytics_, std::move(service));
}
void Services::set_ad_network_a(std::unique_ptr<AdNetworkA> service) {
  replace(ad_network_a_, std::move(service));
}
void Services::set_ad_network_b(std::unique_ptr<AdNetworkB> service) {
  replace(ad_network_b_, std::move(service));
}
void Services::set_usage_tracking(std::unique_ptr<UsageTracking> service) {
  replace(usage_tracking_, std::move(service));
}
void Services::set_review_prompt(std::unique_ptr<ReviewPrompt> service) {
  replace(review_prompt_, std::move(service));
}
void Services::set_application(std::unique_ptr<Application> service) {
  replace(application_, std::move(service));
}

}  // namespace engine
