#pragma once

#include <string>

namespace engine {

// The second interstitial ad network: one preloaded interstitial at a time, no locations.
class AdNetworkB {
 public:
  virtual ~AdNetworkB() = default;

  virtual void initialise() = 0;
  // The build's SDK key (a secret).
  virtual void set_sdk_key(const std::string& key) = 0;
  virtual void preload_interstitial() = 0;
  virtual bool has_interstitial() = 0;
  // Shows the preloaded ad, which uses it up; without one nothing is shown.
  virtual void show_interstitial() = 0;
  // The player's consent to personalised ads as the network takes it: "true" or "false".
  virtual void set_user_consent(const std::string& consent) = 0;
};

}  // namespace engine
