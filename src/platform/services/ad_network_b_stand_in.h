#pragma once

#include <string>

#include "platform/services/ad_network_b.h"
#include "platform/services/service_call_log.h"

namespace engine {

// Serves ad network B without its SDK: records every call and models the single ad slot. Preloading
// fills it while ads are available (the default); showing uses it up and counts a show.
class AdNetworkBStandIn : public AdNetworkB {
 public:
  void initialise() override;
  void set_sdk_key(const std::string& key) override;
  void preload_interstitial() override;
  bool has_interstitial() override;
  void show_interstitial() override;
  void set_user_consent(const std::string& consent) override;

  // Whether the network has ads to give: while false, preloading fills nothing; setting it false
  // also drops a preloaded ad.
  void set_ad_available(bool available);
  bool is_initialised() const { return initialised_; }
  // The consent text as last given, empty before any.
  const std::string& user_consent() const { return consent_; }
  // Interstitials actually shown.
  int shows() const { return shows_; }
  const ServiceCallLog& call_log() const { return calls_; }
  void clear_calls() { calls_.clear(); }

 private:
  ServiceCallLog calls_;
  bool initialised_ = false;
  bool available_ = true;
  bool loaded_ = false;
  std::string consent_;
  int shows_ = 0;
};

}  // namespace engine
