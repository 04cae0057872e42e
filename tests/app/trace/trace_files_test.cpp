// Where the traces of a run are written, and what happens when they cannot be.
#include "trace/trace_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/trace/svg_reader.h"
#include "support/engine/temp_dir.h"

namespace fivezones::testing {
namespace {

trace::MissionTrace Named(const std::string& mission) {
  trace::MissionTrace t;
  t.mission = mission;
  t.scene = "Survival";
  return t;
}

// The two lists are compared in order: files[i] is the path expected for missions[i].
struct NamingCase {
  std::vector<std::string> missions;
  std::vector<std::string> files;
};

class TraceFilesNaming : public ::testing::TestWithParam<NamingCase> {};

// Each case asks for "out/run.svg". A single trace keeps that path whatever its mission is called;
// with several, a dash and the mission go in before the extension, so "0_1" gives
// "out/run-0_1.svg".
TEST_P(TraceFilesNaming, OneFileOrOneEachBesideIt) {
  std::vector<trace::MissionTrace> traces;
  for (const std::string& m : GetParam().missions)
    traces.push_back(Named(m));
  std::vector<std::string> files;
  for (const auto& path : trace::TraceFiles::paths(traces, "out/run.svg"))
    files.push_back(path.string());
  EXPECT_EQ(files, GetParam().files);
}

// With several missions the name is cleaned before it joins the path: "level 3" loses its space,
// and "../x" loses its dots and slash to become "x".
INSTANTIATE_TEST_SUITE_P(
    Runs, TraceFilesNaming,
    ::testing::Values(NamingCase{{"0_3"}, {"out/run.svg"}}, NamingCase{{""}, {"out/run.svg"}},
                      NamingCase{{"0_0", "0_1"}, {"out/run-0_0.svg", "out/run-0_1.svg"}},
                      NamingCase{{"level 3", "level 4"}, {"out/run-level3.svg", "out/run-level4.svg"}},
                      // A name that could leave the folder stays in it.
                      NamingCase{{"../x", "a/b"}, {"out/run-x.svg", "out/run-ab.svg"}}));

TEST(TraceFiles, WritesEachAndSaysWhere) {
  TempDir dir;
  std::ostringstream out;
  EXPECT_TRUE(trace::TraceFiles::write({Named("0_0"), Named("0_1")}, dir.path() / "t.svg", out));
  for (const char* name : {"t-0_0.svg", "t-0_1.svg"}) {
    std::ifstream file(dir.path() / name);
    std::stringstream text;
    text << file.rdbuf();
    // A file that was never written reads as empty text, which the parser reports as an error, so
    // this checks that the file exists as well.
    EXPECT_EQ(ReadSvg(text.str()).error, "") << name;
    EXPECT_NE(out.str().find((dir.path() / name).string()), std::string::npos) << out.str();
  }
  // With two traces the requested path serves only as the pattern for their names.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "t.svg"));
}

TEST(TraceFiles, APathThatCannotBeWrittenIsNamedWithTheReason) {
  TempDir dir;
  std::ostringstream out;
  // The parent folder is never made, so the write must fail, return false and name the mission,
  // path and system error.
  const auto missing = dir.path() / "no-such-folder" / "t.svg";
  EXPECT_FALSE(trace::TraceFiles::write({Named("0_0")}, missing, out));
  EXPECT_NE(
      out.str().find("cannot write the trace of 0_0 to " + missing.string() + ": No such file or directory"),
      std::string::npos)
      << out.str();
}

}  // namespace
}  // namespace fivezones::testing
