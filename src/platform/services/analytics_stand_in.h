#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "platform/services/analytics_service.h"
#include "platform/services/service_call_log.h"

namespace engine {

// Serves analytics on machines without the analytics SDK: records every call, tracks the session
// and open timed events, and can append the events as JSON lines to a file for offline inspection.
// The key is kept in the call record only; it never reaches the debug log or the event file.
class AnalyticsStandIn : public AnalyticsService {
 public:
  // A start of a started session goes on with it (open timed events stay open); the latest logging
  // option holds.
  void start(const std::string& key, bool logging_enabled) override;
  void log_event(const std::string& name) override;
  void log_event(const std::string& name, bool timed) override;
  void log_event(const std::string& name, const std::map<std::string, std::string>& params) override;
  void end_timed_event(const std::string& name) override;
  void set_logging_enabled(bool enabled) override;

  // Appends one JSON line per event to `path` from now on: {"event", "timed", "params", "seq"} for an
  // event, {"end_timed"} for the end of a timed one. An empty path stops writing. If the file can't be
  // opened, warns once naming it and carries on without a file.
  void set_event_file(const std::filesystem::path& path);
  bool has_event_file() const { return file_.is_open(); }

  bool started() const { return started_; }
  bool logging_enabled() const { return logging_enabled_; }
  bool is_timed_event_open(const std::string& name) const { return open_timed_.contains(name); }
  const std::set<std::string>& open_timed_events() const { return open_timed_; }
  // Events logged so far; the last event's "seq" in the event file.
  int event_count() const { return seq_; }
  const ServiceCallLog& call_log() const { return calls_; }
  void clear_calls() { calls_.clear(); }

 private:
  void record_event(const std::string& name, bool timed, const std::map<std::string, std::string>& params);
  void write_line(const std::string& line);

  ServiceCallLog calls_;
  bool started_ = false;
  bool logging_enabled_ = false;
  std::set<std::string> open_timed_;
  int seq_ = 0;
  std::filesystem::path file_path_;
  std::ofstream file_;
};

}  // namespace engine
