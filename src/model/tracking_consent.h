#pragma once

#include <string_view>

namespace fivezones {

// The player's tracking choice as the install stores it, and the collection gate it drives. On a
// fresh install nothing is stored and consent is in force until the player opts out. Every analytics
// send of the game passes the gate (GameWorld::Analytics), so a stored opt-out holds from the first
// event of a process on, whichever service or screen starts first. Main thread only.
class TrackingConsent {
 public:
  TrackingConsent() = delete;

  // The stored opt-out: 1 when the player opted out of tracking, 0 (the default) otherwise.
  static constexpr std::string_view kOptOutKey = "OPT_OUT_TOGGLE";

  // True unless "OPT_OUT_TOGGLE" reads 0: any other stored value limits tracking.
  static bool StoredOptOut();
  // Stores 1 or 0.
  static void SetStoredOptOut(bool optOut);
  // The gate: while true, every analytics send is dropped before it reaches the service.
  static bool IsTrackingLimited() { return StoredOptOut(); }

  // Tells the analytics service (its logging switch) and the engine's usage tracking (its limit) the
  // choice; `consent` true means tracking with consent. Inside the editor nothing is told anything.
  static void ApplyToAnalytics(bool consent);
  // ApplyToAnalytics with the stored choice; called right after the analytics service starts.
  static void ApplyStoredToAnalytics() { ApplyToAnalytics(!StoredOptOut()); }
};

}  // namespace fivezones
