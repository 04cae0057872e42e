// `fivezones play --trace`: the pictures of a run as the program writes them, and a run whose
// picture cannot be written ending as it would without one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "e2e/program_run.h"
#include "support/engine/temp_dir.h"

namespace fivezones::testing {
namespace {

// Plays with --trace and checks the SVG files and the printed messages by text search. A run that
// plays missions writes one picture for each, with the mission's id added to the given file name;
// a run without any writes to the given path itself. ReadFile gives an empty text for a file it
// cannot open, so a missing picture fails the searches that follow.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Counts matches that do not overlap, going on behind each one found. The text looked for must not
// be empty, or the search would not advance.
int Count(const std::string& text, const std::string& what) {
  int count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
    ++count;
  return count;
}

// The kills of play `n` as its line reports them.
int ReportedKills(const std::string& output, int n) {
  // Gives -1 when the play has no such line, which no result of Count can equal, so a missing
  // report fails the comparison.
  std::smatch match;
  // The pattern cannot cross a newline, so the kills come from the same line as the play number.
  // The space before the digits makes it capture 12 whole, not just the 2.
  const std::regex line("mission " + std::to_string(n) + ": [^\n]* ([0-9]+) kills\n");
  return std::regex_search(output, match, line) ? std::stoi(match[1]) : -1;
}

TEST(TraceProgram, EachMissionPlayedHasItsPictureWithItsKills) {
  TempDir data;
  StoreDifficulty(data, true);
  const auto trace = data.path() / "run.svg";
  const PlayRun run = Play("--missions 2 --data-dir " + data.path().string() + " --trace " + trace.string());
  ASSERT_EQ(run.code, 0) << run.output;
  // run.svg itself stays unwritten: the pictures go to run-0_0.svg and run-0_1.svg.
  EXPECT_FALSE(std::filesystem::exists(trace));
  for (const auto& [n, mission] : {std::pair{1, "0_0"}, std::pair{2, "0_1"}}) {
    const auto file = data.path() / ("run-" + std::string(mission) + ".svg");
    EXPECT_NE(run.output.find("trace of " + std::string(mission) + " written to " + file.string()),
              std::string::npos)
        << run.output;
    const std::string svg = ReadFile(file);
    EXPECT_NE(svg.find("<title>fivezones trace: mission " + std::string(mission)), std::string::npos);
    // The closing quote is part of the text, so only the class named exactly "kill" counts.
    EXPECT_EQ(Count(svg, "<g class=\"kill\""), ReportedKills(run.output, n)) << mission;
    EXPECT_EQ(Count(svg, "<g class=\"objective\""), 1) << mission;
    EXPECT_EQ(Count(svg, "<polyline class=\"life\""), 1) << mission;
    EXPECT_NE(svg.find("<title>Ground</title>"), std::string::npos) << mission;
  }
}

TEST(TraceProgram, APictureThatCannotBeWrittenIsSaidAndThePlayEndsAsItWould) {
  TempDir data;
  StoreDifficulty(data, true);
  // The folder is never made, so opening the file fails with the system's message checked below.
  const auto trace = data.path() / "no-such-folder" / "run.svg";
  const PlayRun run = Play("--missions 1 --data-dir " + data.path().string() + " --trace " + trace.string());
  EXPECT_EQ(run.code, 0) << run.output;
  EXPECT_NE(run.output.find("fivezones: cannot write the trace of 0_0 to " + trace.string() +
                            ": No such file or directory"),
            std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("mission 1: zone 0 0_0 "), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("totals: 1 won, 0 lost"), std::string::npos) << run.output;
}

TEST(TraceProgram, ARunThatPlaysNoMissionPicturesTheSceneItEndsIn) {
  TempDir data;
  const auto trace = data.path() / "run.svg";
  // No number of plays is asked for, so ending at 30 frames is a normal end with code 0.
  const PlayRun run = Play("--frames 30 --data-dir " + data.path().string() + " --trace " + trace.string());
  ASSERT_EQ(run.code, 0) << run.output;
  const std::string svg = ReadFile(trace);
  EXPECT_NE(svg.find("no mission played"), std::string::npos) << svg;
  EXPECT_NE(svg.rfind("</svg>\n"), std::string::npos);
}

}  // namespace
}  // namespace fivezones::testing
