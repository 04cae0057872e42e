#pragma once

namespace engine {

// The engine's own built-in usage analytics, which the player's privacy choice can limit.
class UsageTracking {
 public:
  virtual ~UsageTracking() = default;

  virtual void set_limit_user_tracking(bool limit) = 0;
  virtual bool limit_user_tracking() const = 0;
};

}  // namespace engine
