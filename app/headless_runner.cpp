#include "headless_runner.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "bot/bot.h"
#include "editor/editor_keys.h"
#include "input_script.h"
#include "platform/base/log.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "platform/services/application.h"
#include "platform/services/services.h"
#include "play_report.h"
#include "play_world.h"
#include "trace/play_trace.h"
#include "trace/trace_files.h"

namespace fivezones {

std::filesystem::path default_data_dir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "fivezones";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "fivezones";
  }
  return std::filesystem::current_path() / "fivezones-data";
}

int HeadlessRunner::run(std::ostream& out) {
  PlayWorld play(options_);
  engine::World& world = play.world();
  const bool levels = options_.mode == PlayOptions::Mode::levels;
  // Missions start where the build starts (the map); levels in the main menu; or where asked.
  std::string first;
  if (const int code = play.choose_first_scene(levels ? "Menu" : "", out, first); code != 0) return code;
  out << "fivezones: playing headless from scene \"" << first << "\" (seed " << options_.seed << ")\n";
  bot::Bot bot(levels ? bot::MenuWalker::Mode::levels : bot::MenuWalker::Mode::missions,
               options_.bot_plays ? bot::Bot::Hands::play : bot::Bot::Hands::idle);
  // A written script plays instead of the bot.
  InputScript script;
  if (!options_.input_file.empty() && !script.load(options_.input_file, out)) return 1;
  engine::ScriptedInput scripted;
  script.script(scripted);
  const bool scripted_play = !options_.input_file.empty();
  world.set_input_source(scripted_play ? static_cast<engine::InputSource*>(&scripted) : &bot);
  world.load_scene(first);

  PlayReport report;
  std::optional<trace::PlayTrace> trace;
  if (!options_.trace_file.empty()) trace.emplace(world);
  std::int64_t frame = 0;
  auto& app = world.services().application();
  const auto capped = [&] { return options_.frames != 0 && frame >= options_.frames; };
  const auto done = [&] {
    if (options_.all) return levels ? report.last_level_won() && report.next_scene_loaded(world) : false;
    return options_.plays > 0 && report.plays() >= options_.plays && report.next_scene_loaded(world);
  };
  // A count asked for after every mission was won has nothing left to play; all of them asked for,
  // that is the end. A mission past its bound of game time ends the run.
  while (!capped() && !app.quit_requested() && !done() && !bot.menus().nothing_left() &&
         !(options_.all && !report.past_bound().empty())) {
    if (scripted_play) {
      // The index is the one the coming frame samples input with, as the scripted source is asked.
      script.point(world, world.time().frame_count() + 1);
    } else {
      bot.before_frame(world);
    }
    world.tick();
    if (options_.editor) EditorKeys::after_frame(world);
    ++frame;
    report.observe(world, out);
    if (trace) trace->observe();
  }
  // A trace that cannot be written is said so; the run's result stays what the play made it.
  if (trace) trace::TraceFiles::write(trace->traces(), options_.trace_file, out);
  world.set_input_source(nullptr);
  out << "fivezones: ran " << frame << " frames (" << world.time().unscaled_time()
      << " s of game time), scene \"" << world.active_scene_name() << "\", " << world.objects().size()
      << " objects";
  if (world.content_error_count() > 0) out << ", " << world.content_error_count() << " content errors";
  out << "\n";
  report.write_summary(out);
  if (options_.plays > 0 || options_.all) report.write_table(out);
  if (options_.all) {
    const bool finished = levels ? done() : bot.menus().nothing_left();
    if (finished && report.past_bound().empty()) return world.content_error_count() > 0 ? 1 : 0;
    out << "fivezones: not all " << (levels ? "levels" : "missions") << " won: "
        << (!report.past_bound().empty() ? report.past_bound()
            : app.quit_requested()       ? std::string("the game quit")
                                   : "the frame cap of " + std::to_string(options_.frames) + " was reached")
        << "\n";
    return 1;
  }
  const bool cut_short = options_.plays > 0 && !done();
  if (cut_short) {
    out << "fivezones: stopped after " << report.plays() << " of " << options_.plays << " plays: "
        << (app.quit_requested() ? std::string("the game quit")
            : bot.menus().nothing_left()
                ? std::string("no open mission is left to play")
                : "the frame cap of " + std::to_string(options_.frames) + " was reached")
        << "\n";
  }
  return world.content_error_count() > 0 || cut_short ? 1 : 0;
}

}  // namespace fivezones
