/*
 * Routes log lines through one process-wide spdlog logger into a fan-out sink, to which the
 * console and captures attach and detach at run time. The logger itself lets all levels through,
 * so each attached sink decides what it keeps. The shared state is built on first use, whichever
 * function comes first.
 */
#include "platform/base/log.h"

#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {
namespace {

spdlog::level::level_enum to_spdlog(Level lvl) {
  switch (lvl) {
    case Level::debug:
      return spdlog::level::debug;
    case Level::info:
      return spdlog::level::info;
    case Level::warn:
      return spdlog::level::warn;
    case Level::error:
      return spdlog::level::err;
    case Level::off:
      break;
  }
  return spdlog::level::off;
}

struct LogState {
  // Must stay declared before logger, whose initializer copies this pointer; members are
  // initialized in declaration order.
  std::shared_ptr<spdlog::sinks::dist_sink_mt> sinks = std::make_shared<spdlog::sinks::dist_sink_mt>();
  std::shared_ptr<spdlog::sinks::sink> console;
  spdlog::logger logger{"fivezones", sinks};

  LogState() {
    logger.set_level(spdlog::level::trace);
    logger.set_pattern("%v");
  }
};

LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

void write(Level lvl, std::string_view line) {
  auto& s = state();
  if (s.sinks->sinks().empty()) return;
  s.logger.log(to_spdlog(lvl), line);
}

void to_console(Level min_level) {
  auto& s = state();
  // Dropping the previous console sink first makes a repeated call replace the level instead of
  // printing each line twice.
  if (s.console) {
    s.sinks->remove_sink(s.console);
    s.console.reset();
  }
  if (min_level == Level::off) return;
  s.console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  s.console->set_pattern("[%l] %v");
  // The level sits on this sink alone: with warn, an info line is missing from stderr but still
  // reaches an attached capture.
  s.console->set_level(to_spdlog(min_level));
  s.sinks->add_sink(s.console);
}

bool parse_level(std::string_view text, Level& out) {
  static constexpr std::pair<std::string_view, Level> names[] = {{"debug", Level::debug},
                                                                 {"info", Level::info},
                                                                 {"warn", Level::warn},
                                                                 {"error", Level::error},
                                                                 {"off", Level::off}};
  // Matching is exact and case-sensitive, so "Warn" fails and leaves out unchanged.
  for (const auto& [name, lvl] : names) {
    if (name == text) {
      out = lvl;
      return true;
    }
  }
  return false;
}

// Friend access for log_capture without exposing spdlog in a public header.
void add_sink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
  state().sinks->add_sink(sink);
}
void remove_sink(const std::shared_ptr<spdlog::sinks::sink>& sink) {
  state().sinks->remove_sink(sink);
}

}  // namespace engine::log
