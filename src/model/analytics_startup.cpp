/*
 * Picks the analytics key for the store flavour, starts the service with it and passes on events
 * under unchanged names. Init guards StartService with a process-wide flag, while a direct
 * StartService call neither reads nor sets that flag. The key check only warns, so control reaches
 * the start in either case.
 */
#include "model/analytics_startup.h"

#include <algorithm>
#include <string>

#include "model/game_model.h"
#include "model/game_world.h"
#include "model/tracking_consent.h"
#include "platform/base/log.h"
#include "platform/core/build_settings.h"
#include "platform/services/analytics_service.h"

namespace fivezones {
namespace {

constexpr std::size_t kKeyLength = 20;

bool IsKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Warns when `key` is not of the form the service expects. Names the setting only: the value is a
// secret.
void CheckKey(std::string_view setting, const std::string& key) {
  // Tested first so that a missing key gets its own message; an empty string would also fail the
  // length test below. A key of 20 characters with one lower-case letter passes the length test
  // but fails IsKeyChar.
  if (key.empty()) {
    engine::log::warn("AnalyticsStartup: build setting '{}' is missing; analytics starts without a key",
                      setting);
  } else if (key.size() != kKeyLength || !std::all_of(key.begin(), key.end(), IsKeyChar)) {
    engine::log::warn("AnalyticsStartup: build setting '{}' is not {} upper-case letters and digits", setting,
                      kKeyLength);
  }
}

}  // namespace

void AnalyticsStartup::Init() {
  if (started_) return;
  StartService(kGooglePlayKeySetting, kAmazonKeySetting);
  // Set after StartService returns, so Started() is still false while the service is starting.
  started_ = true;
}

void AnalyticsStartup::StartService(std::string_view googlePlaySetting, std::string_view amazonSetting) {
  const std::string_view setting = GameModel::IsAmazonBuild() ? amazonSetting : googlePlaySetting;
  const std::string key = GameWorld::Build().get_string(setting);
  CheckKey(setting, key);
  GameWorld::Analytics().start(key, false);
  // The stored choice holds before the first event of the new session.
  TrackingConsent::ApplyStoredToAnalytics();
}

void AnalyticsStartup::LogEvent(std::string_view text) {
  GameWorld::Analytics().log_event(std::string(text));
}

void AnalyticsStartup::LogEventWithParams(std::string_view text,
                                          const std::map<std::string, std::string>& params) {
  GameWorld::Analytics().log_event(std::string(text), params);
}

}  // namespace fivezones
