/*
 * Keeps the opt-out as an integer setting and passes the choice on to analytics and usage
 * tracking.
 */
#include "model/tracking_consent.h"

#include "model/game_world.h"
#include "platform/services/analytics_service.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace fivezones {

bool TrackingConsent::StoredOptOut() {
  return GameWorld::Settings().get_int(kOptOutKey, 0) != 0;
}

void TrackingConsent::SetStoredOptOut(bool optOut) {
  GameWorld::Settings().set_int(kOptOutKey, optOut ? 1 : 0);
}

void TrackingConsent::ApplyToAnalytics(bool consent) {
  engine::Services* services = GameWorld::Services();
  if (services == nullptr || services->application().is_editor()) return;
  // The raw service, not the gate: switching its logging is no send.
  services->analytics().set_logging_enabled(consent);
  // This switch has the opposite sense to the one above: consent true enables logging but turns
  // the limit off.
  services->usage_tracking().set_limit_user_tracking(!consent);
}

}  // namespace fivezones
