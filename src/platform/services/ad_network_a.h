#pragma once

#include <string>

namespace engine {

// The first interstitial ad network. Ads are cached per named location (e.g. "level_end") and shown
// only when one is ready; nothing here fails back to the caller.
class AdNetworkA {
 public:
  virtual ~AdNetworkA() = default;

  // Sets the network up with the build's app id and app signature (both secrets).
  virtual void create(const std::string& app_id, const std::string& app_signature) = 0;
  virtual void cache_interstitial(const std::string& location) = 0;
  virtual bool has_interstitial(const std::string& location) = 0;
  // Shows the ad cached for `location`, which uses it up; without one nothing is shown.
  virtual void show_interstitial(const std::string& location) = 0;
  // Whether the network must limit the personal data it collects (the player's consent choice).
  virtual void restrict_data_collection(bool restrict) = 0;
};

}  // namespace engine
