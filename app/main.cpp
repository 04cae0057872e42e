#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <iostream>
#include <limits>
#include <string>

#include "headless_runner.h"
#include "platform/base/log.h"
#include "window_runner.h"

#ifndef FIVEZONES_VERSION
#define FIVEZONES_VERSION "0.0.0"
#endif

namespace {

// Command-line mistakes exit with 2, as shells expect of a usage error.
constexpr int usage_error = 2;

// A whole number written in decimal, from 0 to `max`. CLI11 reads integers as C does with base 0 (a
// leading zero means octal) and lets a value past the type's range saturate or wrap, so the text is
// checked here and rewritten in the one form its conversion reads back exactly.
CLI::Validator decimal_up_to(std::uint64_t max) {
  const std::string range = "a whole number from 0 to " + std::to_string(max);
  return CLI::Validator(
      [max, range](std::string& text) -> std::string {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
          return "\"" + text + "\" is not " + range;
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value > max)
          return text + " is out of range: must be " + range;
        text = std::to_string(value);
        return {};
      },
      "0.." + std::to_string(max));
}

// A play count, or "all".
CLI::Validator all_or(const CLI::Validator& count) {
  return CLI::Validator([count](std::string& text) { return text == "all" ? std::string() : count(text); },
                        count.get_description() + " or all");
}

// An empty folder name would put the store in whatever folder the program was started from.
const CLI::Validator not_empty(
    [](const std::string& text) { return text.empty() ? std::string("must not be empty") : std::string(); },
    "NOT EMPTY");

// The debug log on stderr at the level --log-level names.
void start_log(const std::string& name) {
  engine::log::Level level = engine::log::Level::warn;
  engine::log::parse_level(name, level);
  engine::log::to_console(level);
}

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
  std::string mode = "missions";
  play->add_option("--mode", mode, "Where the bot plays: missions (from the map) or levels (from the menu)")
      ->check(CLI::IsMember({"missions", "levels"}))
      ->capture_default_str();
  std::string missions = "0";
  std::string levels = "0";
  const auto count_range =
      decimal_up_to(static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
  CLI::Option* missions_option =
      play->add_option("--missions", missions,
                       "Stop after N mission plays (won or lost); all: once every mission is won")
          ->transform(all_or(count_range));
  CLI::Option* levels_option =
      play->add_option("--levels", levels,
                       "Stop after N level plays (won or lost); all: once the last is won")
          ->transform(all_or(count_range));
  std::string bot = "play";
  play->add_option("--bot", bot, "play: the bot plays; idle: it walks the menus but never moves or fires")
      ->check(CLI::IsMember({"play", "idle"}))
      ->capture_default_str();
  // The options of a play, headless or in a window.
  const auto add_play_options = [&](CLI::App* command, const std::string& frames_help) {
    command->add_option("--seed", options.seed, "Seed of the world's random source")
        ->transform(decimal_up_to(std::numeric_limits<std::uint64_t>::max()))
        ->capture_default_str();
    CLI::Option* frames =
        command->add_option("--frames", options.frames, frames_help)->transform(count_range);
    command->add_option("--data-dir", options.data_dir, "Folder for stored progress")
        ->check(not_empty)
        ->capture_default_str();
    command->add_option("--events", options.events_file, "Write analytics events to this file as JSON lines");
    command->add_option("--trace", options.trace_file,
                        "Write a picture of the play seen from above to this SVG file; with several missions "
                        "played, one file each, FILE's name plus -MISSION (trace-0_1.svg). In a window F9 "
                        "writes it at any time (without --trace to trace.svg in the data folder)");
    command
        ->add_option("--log-level", options.log_level, "Debug log on stderr: debug, info, warn, error, off")
        ->check(CLI::IsMember({"debug", "info", "warn", "error", "off"}))
        ->capture_default_str();
    command->add_option("--scene", options.scene, "Start at this scene of the build's list");
    command
        ->add_option("--input", options.input_file,
                     "Play the input written in this file (JSON lines of axes, buttons, keys and taps by "
                     "frame): headless instead of the bot, in a window through its keys and mouse")
        ->check(CLI::ExistingFile);
    command->add_flag("--editor", options.editor,
                      "Run as inside the development editor: its aids on (F12 saves a screenshot), no ad or "
                      "consent SDK calls");
    return frames;
  };
  CLI::Option* frames_option =
      add_play_options(play,
                       "Frames of 1/60 s to run at most (0: no cap; default 600 without a play "
                       "count, no cap with one)");
  CLI::App* window = app.add_subcommand(
      "window", "Play in a window, with the keyboard, the mouse or a game controller, in real time");
  add_play_options(window, "Frames of 1/60 s to run at most (0, the default: until the window is closed)");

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

  if (window->parsed()) {
    if (window->get_option("--frames")->count() == 0) options.frames = 0;
    start_log(options.log_level);
    return fivezones::WindowRunner(options).run(std::cout);
  }
  if (!play->parsed()) {
    std::cout << app.help();
    return 0;
  }
  options.mode =
      mode == "levels" ? fivezones::PlayOptions::Mode::levels : fivezones::PlayOptions::Mode::missions;
  // The count that goes with the mode; the other mode's count has nothing to count.
  const bool levels_mode = options.mode == fivezones::PlayOptions::Mode::levels;
  const CLI::Option* count_option = levels_mode ? levels_option : missions_option;
  const CLI::Option* other_option = levels_mode ? missions_option : levels_option;
  if (other_option->count() > 0) {
    std::cerr << other_option->get_name() << ": counts plays of the " << (levels_mode ? "missions" : "levels")
              << " mode, not of --mode " << mode << "\n";
    return usage_error;
  }
  const std::string& count = levels_mode ? levels : missions;
  options.all = count == "all";
  options.plays = options.all ? 0 : std::stoll(count);
  if (count_option->count() > 0 && !options.all && options.plays == 0) {
    std::cerr << count_option->get_name() << ": must be at least 1\n";
    return usage_error;
  }
  if (frames_option->count() == 0) options.frames = count_option->count() > 0 ? 0 : 600;
  options.bot_plays = bot == "play";
  start_log(options.log_level);
  return fivezones::HeadlessRunner(options).run(std::cout);
}
