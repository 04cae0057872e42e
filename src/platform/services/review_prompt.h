#pragma once

#include <string>

namespace engine {

// The store's "rate this game" prompt, which decides itself when to appear from the thresholds.
class ReviewPrompt {
 public:
  virtual ~ReviewPrompt() = default;

  // Asks for a review once the game was launched `launches_before_first` times and first ran
  // `hours_before_first` hours ago, then again at most every `hours_between` hours.
  // `open_amazon_store` sends the player to that store instead of the platform's default one.
  virtual void ask_for_review(int launches_before_first, int hours_before_first, int hours_between,
                              const std::string& title, const std::string& message,
                              bool open_amazon_store) = 0;
};

}  // namespace engine
