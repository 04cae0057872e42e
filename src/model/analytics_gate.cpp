/*
 * Forwards analytics calls to the wrapped service, asking for tracking consent anew at each event,
 * so a changed choice counts from the next event on. With no service set, calls do nothing.
 */
#include "model/analytics_gate.h"

#include "model/tracking_consent.h"

namespace fivezones {

engine::AnalyticsService* AnalyticsGate::Open() const {
  return TrackingConsent::IsTrackingLimited() ? nullptr : service_;
}

void AnalyticsGate::start(const std::string& key, bool logging_enabled) {
  if (service_ != nullptr) service_->start(key, logging_enabled);
}

void AnalyticsGate::log_event(const std::string& name) {
  if (engine::AnalyticsService* service = Open()) service->log_event(name);
}

void AnalyticsGate::log_event(const std::string& name, bool timed) {
  if (engine::AnalyticsService* service = Open()) service->log_event(name, timed);
}

void AnalyticsGate::log_event(const std::string& name, const std::map<std::string, std::string>& params) {
  if (engine::AnalyticsService* service = Open()) service->log_event(name, params);
}

// Gated like the start: if tracking becomes limited while a timed event runs, its end is not
// passed on.
void AnalyticsGate::end_timed_event(const std::string& name) {
  if (engine::AnalyticsService* service = Open()) service->end_timed_event(name);
}

void AnalyticsGate::set_logging_enabled(bool enabled) {
  if (service_ != nullptr) service_->set_logging_enabled(enabled);
}

}  // namespace fivezones
