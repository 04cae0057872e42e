#pragma once

#include <map>
#include <string>

#include "platform/services/analytics_service.h"

namespace fivezones {

// The one collection gate in front of the analytics service: every event the game sends (prefixed,
// bare, timed, with parameters, the end of a timed one) goes through it and is dropped while
// TrackingConsent::IsTrackingLimited. Starting the service and switching its logging pass always.
class AnalyticsGate : public engine::AnalyticsService {
 public:
  // The service the gate lets events through to; not owned, must outlive the gate's use.
  void SetService(engine::AnalyticsService* service) { service_ = service; }

  void start(const std::string& key, bool logging_enabled) override;
  void log_event(const std::string& name) override;
  void log_event(const std::string& name, bool timed) override;
  void log_event(const std::string& name, const std::map<std::string, std::string>& params) override;
  void end_timed_event(const std::string& name) override;
  void set_logging_enabled(bool enabled) override;

 private:
  // The service when sends may pass, else null.
  engine::AnalyticsService* Open() const;

  engine::AnalyticsService* service_ = nullptr;
};

}  // namespace fivezones
