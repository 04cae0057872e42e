#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

// The debug log: plain lines for developers through one spdlog sink. Nothing reads it back except
// tests, which capture it with `LogCapture`. Without a console sink (the default) it is silent.
namespace engine::log {

enum class Level { debug, info, warn, error, off };

void write(Level lvl, std::string_view line);

// Sends lines at `min_level` and above to stderr; `Level::off` removes the console sink.
void to_console(Level min_level);

// Parses "debug", "info", "warn", "error" or "off"; anything else yields false.
bool parse_level(std::string_view text, Level& out);

template <typename... Args>
void debug(fmt::format_string<Args...> f, Args&&... args) {
  write(Level::debug, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void info(fmt::format_string<Args...> f, Args&&... args) {
  write(Level::info, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void warn(fmt::format_string<Args...> f, Args&&... args) {
  write(Level::warn, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void error(fmt::format_string<Args...> f, Args&&... args) {
  write(Level::error, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace engine::log
