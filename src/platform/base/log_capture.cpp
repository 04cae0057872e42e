/*
 * Keeps log lines in memory by attaching a private spdlog sink to the shared logger for the
 * lifetime of a LogCapture. Queries work on a copy of the captured lines, so the sink's lock is
 * not held while they search or join text.
 */
#include "platform/base/log_capture.h"

#include <spdlog/sinks/base_sink.h>

#include <mutex>

namespace engine::log {
// Defined in log.cpp and absent from log.h; the signatures here must match those definitions or
// linking fails.
void add_sink(const std::shared_ptr<spdlog::sinks::sink>& sink);
void remove_sink(const std::shared_ptr<spdlog::sinks::sink>& sink);
}  // namespace engine::log

namespace engine {

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
  std::vector<Line> captured;

  static log::Level from_spdlog(spdlog::level::level_enum lvl) {
    switch (lvl) {
      case spdlog::level::trace:
      case spdlog::level::debug:
        return log::Level::debug;
      case spdlog::level::info:
        return log::Level::info;
      case spdlog::level::warn:
        return log::Level::warn;
      default:
        return log::Level::error;
    }
  }

  std::vector<Line> snapshot() {
    // mutex_ is the base sink's own lock, which spdlog also holds while it calls sink_it_.
    std::lock_guard lock(mutex_);
    return captured;
  }
  void reset() {
    std::lock_guard lock(mutex_);
    captured.clear();
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is only a view into the message being logged, so its text is copied.
    captured.push_back({from_spdlog(msg.level), std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
  log::add_sink(sink_);
}

LogCapture::~LogCapture() {
  log::remove_sink(sink_);
}

std::vector<LogCapture::Line> LogCapture::lines() const {
  return sink_->snapshot();
}

bool LogCapture::contains(std::string_view fragment) const {
  return count(fragment) > 0;
}

int LogCapture::count(std::string_view fragment) const {
  int n = 0;
  for (const auto& l : sink_->snapshot()) {
    // Counts lines, not occurrences: "a a" adds one for "a".
    if (l.text.find(fragment) != std::string::npos) ++n;
  }
  return n;
}

std::string LogCapture::text() const {
  std::string all;
  for (const auto& l : sink_->snapshot()) {
    all += l.text;
    all += '\n';
  }
  return all;
}

void LogCapture::clear() {
  sink_->reset();
}

}  // namespace engine
