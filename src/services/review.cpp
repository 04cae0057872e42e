#include "services/review.h"

#include <string>

#include "model/game_model.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace fivezones {

void Review::on_start() {
  const std::string_view message = GameModel::IsAmazonBuild() ? kAmazonMessage : kGooglePlayMessage;
  // Both flavours send the player to the platform's own store.
  world().services().review_prompt().ask_for_review(kLaunchesBeforeFirst, kHoursBeforeFirst, kHoursBetween,
                                                    std::string(kTitle), std::string(message), false);
}

}  // namespace fivezones
