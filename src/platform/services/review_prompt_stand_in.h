/*
 * Lets code that asks for reviews run without a store, keeping its requests for tests to read
 * back.
 */
#pragma once

#include "platform/services/review_prompt.h"
#include "platform/services/service_call_log.h"

namespace engine {

// Records review requests; no prompt is ever shown.
class ReviewPromptStandIn : public ReviewPrompt {
 public:
  void ask_for_review(int launches_before_first, int hours_before_first, int hours_between,
                      const std::string& title, const std::string& message, bool open_amazon_store) override;

  // A live view: later requests appear in it, and clear_calls() empties it.
  const ServiceCallLog& call_log() const { return calls_; }
  void clear_calls() { calls_.clear(); }

 private:
  ServiceCallLog calls_;
};

}  // namespace engine
