#include <CLI/CLI.hpp>
#include <iostream>

#include "headless_runner.h"
#include "platform/base/log.h"

#ifndef FIVEZONES_VERSION
#define FIVEZONES_VERSION "0.0.0"
#endif

namespace {

// Command-line mistakes exit with 2, as shells expect of a usage error.
constexpr int usage_error = 2;

}  // namespace

// An exception escaping here is a programmer's error (a bad option set-up, memory exhausted):
// terminating with it is the assertion we want.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  CLI::App app{"fivezones: a third-person stickman shooter"};
  app.set_version_flag("--version", "fivezones " FIVEZONES_VERSION);
  app.require_subcommand(0, 1);

  fivezones::PlayOptions options;
  options.data_dir = fivezones::default_data_dir();
  CLI::App* play = app.add_subcommand("play", "Play headless, without a window");
  play->add_option("--seed", options.seed, "Seed of the world's random source")->capture_default_str();
  play->add_option("--frames", options.frames, "Frames of 1/60 s to run (0: until the game quits)")
      ->check(CLI::Validator(
          [](const std::string& text) {
            return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos
                       ? std::string()
                       : std::string("must be a whole number, 0 or more");
          },
          "N>=0"))
      ->capture_default_str();
  play->add_option("--data-dir", options.data_dir, "Folder for stored progress")->capture_default_str();
  play->add_option("--events", options.events_file, "Write analytics events to this file as JSON lines");
  play->add_option("--log-level", options.log_level, "Debug log on stderr: debug, info, warn, error, off")
      ->check(CLI::IsMember({"debug", "info", "warn", "error", "off"}))
      ->capture_default_str();

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return usage_error;
  }

  if (!play->parsed()) {
    std::cout << app.help();
    return 0;
  }
  engine::log::Level level = engine::log::Level::warn;
  engine::log::parse_level(options.log_level, level);
  engine::log::to_console(level);
  return fivezones::HeadlessRunner(options).run(std::cout);
}
