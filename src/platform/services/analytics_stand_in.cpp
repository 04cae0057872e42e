#include "platform/services/analytics_stand_in.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/base/log.h"

namespace engine {
namespace {

using nlohmann::ordered_json;

// Event names and params come from game code and may not be valid UTF-8; dumping must not throw.
std::string dump(const ordered_json& j) {
  return j.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::string params_text(const std::map<std::string, std::string>& params) {
  ordered_json j = ordered_json::object();
  for (const auto& [k, v] : params)
    j[k] = v;
  return dump(j);
}

}  // namespace

void AnalyticsStandIn::start(const std::string& key, bool logging_enabled) {
  calls_.record("start", {key, ServiceCallLog::bool_text(logging_enabled)});
  // A game may start the service from more than one place in a process (each with its own key). A
  // later start goes on with the session: open timed events stay open, and its logging option holds.
  if (started_) log::debug("analytics: start of a started session; the session goes on");
  started_ = true;
  logging_enabled_ = logging_enabled;
  log::debug("analytics started (service logging {})", logging_enabled ? "on" : "off");
}

void AnalyticsStandIn::log_event(const std::string& name) {
  calls_.record("log_event", {name});
  record_event(name, false, {});
}

void AnalyticsStandIn::log_event(const std::string& name, bool timed) {
  calls_.record("log_event", {name, ServiceCallLog::bool_text(timed)});
  if (timed) open_timed_.insert(name);
  record_event(name, timed, {});
}

void AnalyticsStandIn::log_event(const std::string& name, const std::map<std::string, std::string>& params) {
  calls_.record("log_event", {name, params_text(params)});
  record_event(name, false, params);
}

void AnalyticsStandIn::end_timed_event(const std::string& name) {
  calls_.record("end_timed_event", {name});
  if (open_timed_.erase(name) == 0) log::warn("analytics: end of timed event '{}' that is not open", name);
  log::debug("analytics timed event end: {}", name);
  ordered_json line;
  line["end_timed"] = name;
  write_line(dump(line));
}

void AnalyticsStandIn::set_logging_enabled(bool enabled) {
  calls_.record("set_logging_enabled", {ServiceCallLog::bool_text(enabled)});
  logging_enabled_ = enabled;
}

void AnalyticsStandIn::set_event_file(const std::filesystem::path& path) {
  if (file_.is_open()) file_.close();
  file_path_ = path;
  if (path.empty()) return;
  file_.clear();
  file_.open(path, std::ios::out | std::ios::app);
  if (!file_.is_open()) {
    log::warn("analytics: cannot open event file {}: {}; events are not written", path.string(),
              std::strerror(errno));
  }
}

void AnalyticsStandIn::record_event(const std::string& name, bool timed,
                                    const std::map<std::string, std::string>& params) {
  ++seq_;
  log::debug("analytics event: {}", name);
  ordered_json line;
  line["event"] = name;
  line["timed"] = timed;
  line["params"] = ordered_json::object();
  for (const auto& [k, v] : params)
    line["params"][k] = v;
  line["seq"] = seq_;
  write_line(dump(line));
}

void AnalyticsStandIn::write_line(const std::string& line) {
  if (!file_.is_open()) return;
  file_ << line << '\n';
  file_.flush();
  if (!file_) {
    // One warning, then no more writes: a full disk must not flood the log every event.
    log::warn("analytics: cannot write event file {}; events are no longer written", file_path_.string());
    file_.close();
  }
}

}  // namespace engine
