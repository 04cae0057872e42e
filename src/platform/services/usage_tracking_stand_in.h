#pragma once

#include "platform/services/service_call_log.h"
#include "platform/services/usage_tracking.h"

namespace engine {

// Holds the usage-tracking switch (off by default) and records every change of it.
class UsageTrackingStandIn : public UsageTracking {
 public:
  void set_limit_user_tracking(bool limit) override;
  bool limit_user_tracking() const override { return limit_; }

  const ServiceCallLog& call_log() const { return calls_; }
  void clear_calls() { calls_.clear(); }

 private:
  ServiceCallLog calls_;
  bool limit_ = false;
};

}  // namespace engine
