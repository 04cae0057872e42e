#pragma once

#include <set>
#include <string>

#include "platform/services/ad_network_a.h"
#include "platform/services/service_call_log.h"

namespace engine {

// Serves ad network A without its SDK: records every call and models the cache. Caching fills the
// location while ads are available (the default); showing uses the cached ad up and counts a show.
class AdNetworkAStandIn : public AdNetworkA {
 public:
  void create(const std::string& app_id, const std::string& app_signature) override;
  void cache_interstitial(const std::string& location) override;
  bool has_interstitial(const std::string& location) override;
  void show_interstitial(const std::string& location) override;
  void restrict_data_collection(bool restrict) override;

  // Whether the network has ads to give: while false, caching fills nothing; setting it false also
  // drops the ads already cached.
  void set_ad_available(bool available);
  bool is_created() const { return created_; }
  bool data_collection_restricted() const { return restricted_; }
  // Interstitials actually shown.
  int shows() const { return shows_; }
  const ServiceCallLog& call_log() const { return calls_; }
  void clear_calls() { calls_.clear(); }

 private:
  ServiceCallLog calls_;
  bool created_ = false;
  bool restricted_ = false;
  bool available_ = true;
  std::set<std::string> cached_;
  int shows_ = 0;
};

}  // namespace engine
