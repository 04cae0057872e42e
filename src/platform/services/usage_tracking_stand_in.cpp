/*
 * Records each setter call, even one repeating the current limit, before storing the value.
 */
#include "platform/services/usage_tracking_stand_in.h"

namespace engine {

void UsageTrackingStandIn::set_limit_user_tracking(bool limit) {
  calls_.record("set_limit_user_tracking", {ServiceCallLog::bool_text(limit)});
  limit_ = limit;
}

}  // namespace engine
