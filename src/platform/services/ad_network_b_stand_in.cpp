/*
 * Plays a one-ad network in memory: preloading raises a flag, showing lowers it and bumps a
 * counter, and each interface call is recorded before it takes effect. The test control
 * set_ad_available leaves no record.
 */
#include "platform/services/ad_network_b_stand_in.h"

#include "platform/base/log.h"

namespace engine {

void AdNetworkBStandIn::initialise() {
  calls_.record("initialise");
  initialised_ = true;
  log::debug("ad network B initialised");
}

void AdNetworkBStandIn::set_sdk_key(const std::string& key) {
  calls_.record("set_sdk_key", {key});
}

void AdNetworkBStandIn::preload_interstitial() {
  calls_.record("preload_interstitial");
  // The slot is a flag, so two preloads before a show still allow just one show.
  if (available_) loaded_ = true;
}

bool AdNetworkBStandIn::has_interstitial() {
  calls_.record("has_interstitial");
  return loaded_;
}

void AdNetworkBStandIn::show_interstitial() {
  calls_.record("show_interstitial");
  if (!loaded_) {
    log::debug("ad network B: no interstitial preloaded, nothing shown");
    return;
  }
  loaded_ = false;
  ++shows_;
  log::debug("ad network B: interstitial shown");
}

void AdNetworkBStandIn::set_user_consent(const std::string& consent) {
  calls_.record("set_user_consent", {consent});
  if (consent != "true" && consent != "false") {
    log::warn("ad network B: user consent '{}' is neither \"true\" nor \"false\"", consent);
  }
  // Stored even after the warning, so user_consent() returns exactly what the caller passed.
  consent_ = consent;
}

void AdNetworkBStandIn::set_ad_available(bool available) {
  available_ = available;
  if (!available_) loaded_ = false;
}

}  // namespace engine
