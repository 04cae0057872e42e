/*
 * Imitates an ad network in memory: each network call is recorded in calls_, and the cached
 * locations decide what can be shown. Availability matters when an ad is cached, not when it is
 * shown.
 */
#include "platform/services/ad_network_a_stand_in.h"

#include "platform/base/log.h"

namespace engine {

void AdNetworkAStandIn::create(const std::string& app_id, const std::string& app_signature) {
  calls_.record("create", {app_id, app_signature});
  created_ = true;
  log::debug("ad network A created");
}

void AdNetworkAStandIn::cache_interstitial(const std::string& location) {
  calls_.record("cache_interstitial", {location});
  // While no ads are available the request is recorded but caches nothing.
  if (available_) cached_.insert(location);
}

bool AdNetworkAStandIn::has_interstitial(const std::string& location) {
  calls_.record("has_interstitial", {location});
  return cached_.contains(location);
}

void AdNetworkAStandIn::show_interstitial(const std::string& location) {
  calls_.record("show_interstitial", {location});
  // Erasing both tests for the ad and uses it up: after one caching, a second show at that
  // location finds nothing and leaves shows_ unchanged.
  if (cached_.erase(location) == 0) {
    log::debug("ad network A: no interstitial cached at '{}', nothing shown", location);
    return;
  }
  ++shows_;
  log::debug("ad network A: interstitial shown at '{}'", location);
}

void AdNetworkAStandIn::restrict_data_collection(bool restrict) {
  calls_.record("restrict_data_collection", {ServiceCallLog::bool_text(restrict)});
  restricted_ = restrict;
}

void AdNetworkAStandIn::set_ad_available(bool available) {
  available_ = available;
  // Turning availability back on does not bring these back; each location must be cached again.
  if (!available_) cached_.clear();
}

}  // namespace engine
