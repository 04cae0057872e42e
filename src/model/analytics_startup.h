#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fivezones {

// Starts the analytics service once per process with the store flavour's key, and sends events under
// their bare names (no version or difficulty prefix). Main thread only.
class AnalyticsStartup {
 public:
  AnalyticsStartup() = delete;

  // Build settings holding the analytics key of each store flavour: 20 upper-case letters and digits.
  static constexpr std::string_view kGooglePlayKeySetting = "analytics_key_google_play";
  static constexpr std::string_view kAmazonKeySetting = "analytics_key_amazon";

  // The first call of the process starts the service with this class's keys (StartService); later
  // calls do nothing.
  static void Init();
  // Starts the service, whether or not it runs already, with the key that the build settings give
  // under the setting of GameModel::IsAmazonBuild's flavour and the service's own logging off, then
  // applies the stored tracking choice to it (which switches that logging on while consent is given).
  // A missing or malformed key is reported (by its setting name, never its value) and the service is
  // started all the same. Leaves Started alone: the main menu starts the service with keys of its own.
  static void StartService(std::string_view googlePlaySetting, std::string_view amazonSetting);
  // True once Init has run in this process.
  static bool Started() { return started_; }
  // Sends a plain event named exactly `text`; writes no log line.
  static void LogEvent(std::string_view text);
  // Sends an event named exactly `text` with its parameters (name to value); writes no log line.
  static void LogEventWithParams(std::string_view text, const std::map<std::string, std::string>& params);

  // Tests only: back to a fresh process, not started.
  static void ResetForTests() { started_ = false; }

 private:
  static inline bool started_ = false;
};

}  // namespace fivezones
