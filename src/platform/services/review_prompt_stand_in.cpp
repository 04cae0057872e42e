/*
 * Turns a review request into one call record and a debug line, without evaluating the thresholds.
 */
#include "platform/services/review_prompt_stand_in.h"

#include <string>

#include "platform/base/log.h"

namespace engine {

void ReviewPromptStandIn::ask_for_review(int launches_before_first, int hours_before_first, int hours_between,
                                         const std::string& title, const std::string& message,
                                         bool open_amazon_store) {
  // Kept in parameter order: a request with 5, 24 and 48 gives last_args "5", "24", "48", then
  // title, message and the store flag.
  calls_.record("ask_for_review", {std::to_string(launches_before_first), std::to_string(hours_before_first),
                                   std::to_string(hours_between), title, message,
                                   ServiceCallLog::bool_text(open_amazon_store)});
  log::debug("review prompt requested: '{}'", title);
}

}  // namespace engine
