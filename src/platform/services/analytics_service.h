#pragma once

#include <map>
#include <string>

namespace engine {

// The game's event analytics. Events are fire-and-forget: nothing here fails back to the caller.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  // Starts the session with the build's analytics key (a secret); `logging_enabled` turns on the
  // service's own diagnostic logging.
  virtual void start(const std::string& key, bool logging_enabled) = 0;
  virtual void log_event(const std::string& name) = 0;
  // A timed event stays open until end_timed_event(name); an untimed one is a plain event.
  virtual void log_event(const std::string& name, bool timed) = 0;
  virtual void log_event(const std::string& name, const std::map<std::string, std::string>& params) = 0;
  virtual void end_timed_event(const std::string& name) = 0;
  virtual void set_logging_enabled(bool enabled) = 0;
};

}  // namespace engine
