#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace engine {

// Records every debug-log line written while it lives (all levels), for tests that assert
// what was logged. Captures nest: each sees the lines written during its own life.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line {
    log::Level lvl;
    std::string text;
  };

  std::vector<Line> lines() const;
  // True when some captured line contains `fragment`.
  bool contains(std::string_view fragment) const;
  // How many captured lines contain `fragment`.
  int count(std::string_view fragment) const;
  // All captured text, one line each, for failure messages.
  std::string text() const;
  void clear();

 private:
  struct Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace engine
