// The clip panel: one row per visible clip in the animation's order, hidden clips leaving no gap, the
// single column wrapping over itself after row 24, a press playing the clip with its particles, and
// the return to the idle clip, on the shipped developer scenes and on a character of many clips.
#include "scenefx/animation_buttons.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/clip_animation.h"
#include "platform/base/log_capture.h"
#include "platform/core/scene_object.h"
#include "support/game/dev_panel_fixture.h"

namespace fivezones::testing {
namespace {

// Adds scene builders and lookups to the developer panel fixture, which supplies the world, the
// scene loading and the finding and pressing of drawn buttons by their label.
class AnimationButtonsTest : public DevPanelFixture {
 protected:
  // Does not check for null, so the named object must exist and carry an Animation component.
  engine::ClipAnimation& Animation(const std::string& name) {
    return *world().find_object(name)->get_component<engine::ClipAnimation>();
  }
  // Objects already marked as destroyed can still be in the world's list and are left out of the
  // count.
  int ObjectsNamed(const std::string& name) {
    int count = 0;
    for (const auto& object : world().objects())
      if (object->name() == name && !object->is_destroyed()) ++count;
    return count;
  }
  // A character of `clips` clips "C0".."C<n-1>" with the panel listing them, "C1" hidden.
  void BuildCharacter(int clips, const std::string& particles = "[]", const std::string& panel = "") {
    std::string list;
    // For two clips this gives C0 and C1 as two JSON objects with a comma between them and none
    // before the first.
    for (int i = 0; i < clips; ++i)
      list += (i ? ", " : "") + std::string(R"({"name": "C)") + std::to_string(i) + R"(", "length": 0.5})";
    // The particles argument is a complete JSON array. The panel argument is pasted straight after
    // the last field, so unless it is empty it must start with a comma.
    const std::string scene = R"({"objects": [{"name": "Dummy", "components": [
        {"type": "Animation", "default_clip": "C0", "clips": [)" +
                              list + R"(]},
        {"type": "AnimationButtons", "characterAnimation": "Dummy", "hiddenAnimsList": ["C1"],
         "animsWithParticles": )" +
                              particles + R"(, "horizontalButtonOffset": 40)" + panel + "}]}]}";
    // A failed ASSERT leaves only this helper and not the test that called it.
    ASSERT_TRUE(world().load_objects(scene, "many clips"));
    // Lets the components start and the panel draw before a test looks for buttons.
    world().run_frames(2);
  }
};

TEST_F(AnimationButtonsTest, TheStickmansVisibleClipsStackInRowsOfTwentyPixels) {
  LoadScene("MainCharacter");
  const std::vector<std::string> rows = {"Idle",        "Run",        "JumpStop",
                                         "ShootPistol", "ShootRifle", "ShootMachineGun"};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const auto* button = Drawn(rows[row]);
    ASSERT_NE(button, nullptr) << rows[row];
    // Row 0 starts at y 0 and row 5, ShootMachineGun, at y 100; the rows are as high as their
    // spacing, so they touch without overlapping.
    EXPECT_EQ(button->rect, (engine::ScreenRect{5.0f, 20.0f * static_cast<float>(row), 190.0f, 20.0f}))
        << rows[row];
  }
  EXPECT_EQ(Drawn("JumpStart"), nullptr) << "a hidden clip gets no button";
}

TEST_F(AnimationButtonsTest, PastRowTwentyFourTheColumnStartsAgainAtTheTop) {
  // 30 clips less the hidden one leave 29 rows, four more than the 25 that fit before the column
  // wraps.
  BuildCharacter(30);
  // C1 is hidden: the visible clips are C0, C2, C3, ... and the k-th of them sits in row k mod 25.
  int visible = 0;
  for (int i = 0; i < 30; ++i) {
    const std::string name = "C" + std::to_string(i);
    const auto* button = Drawn(name);
    if (i == 1) {
      EXPECT_EQ(button, nullptr);
      // Skips the counter as well, so C2 takes row 1 and the hidden clip leaves no gap.
      continue;
    }
    ASSERT_NE(button, nullptr) << name;
    // The column stays at the horizontalButtonOffset of 40 after wrapping; it starts over in place
    // and not beside the first.
    EXPECT_FLOAT_EQ(button->rect.x, 40.0f) << name;
    EXPECT_FLOAT_EQ(button->rect.y, 20.0f * static_cast<float>(visible % 25)) << name;
    ++visible;
  }
  // After C1, clip Cn is visible number n - 1 counted from zero: C26 is number 25, and 25 mod 25
  // gives row 0, while C25 is number 24 at 24 * 20 = 480.
  EXPECT_FLOAT_EQ(Drawn("C26")->rect.y, 0.0f) << "the 26th visible clip lies over the first";
  EXPECT_FLOAT_EQ(Drawn("C25")->rect.y, 480.0f) << "row 24 is still a row";
}

TEST_F(AnimationButtonsTest, APressPlaysThatClipAloneAsTheNewDefault) {
  LoadScene("BadGuy");
  engine::ClipAnimation& zombie = Animation("Zombie");
  Press("Attack0");
  EXPECT_EQ(zombie.default_clip(), "Attack0");
  EXPECT_TRUE(zombie.is_playing("Attack0"));
  // Looks at the enabled flag of every other clip, so one left running beside Attack0 would be
  // found.
  for (std::size_t i = 0; i < zombie.clip_count(); ++i) {
    if (zombie.clip_at(i).name() != "Attack0") {
      EXPECT_FALSE(zombie.clip_at(i).enabled()) << zombie.clip_at(i).name();
    }
  }
}

TEST_F(AnimationButtonsTest, AClipWithParticlesMakesItsTemplateOncePerListing) {
  LoadScene("MainCharacter");
  Press("JumpStop");
  EXPECT_EQ(ObjectsNamed("JumpStopDust"), 1);
  Press("Run");
  EXPECT_EQ(ObjectsNamed("JumpStopDust"), 1) << "a clip without particles makes none";

  // C2 is listed twice and has no particle template to load, yet the log names the missing
  // template only once.
  BuildCharacter(3, R"(["C2", "C2"])");
  engine::LogCapture log;
  Press("C2");
  EXPECT_TRUE(Animation("Dummy").is_playing("C2")) << "a missing particle template does not stop the clip";
  EXPECT_EQ(log.count("Dummy/C2"), 1) << log.text();
}

TEST_F(AnimationButtonsTest, TheIdleClipReturnsOnlyWhenAskedFor) {
  struct Case {
    const char* scene;
    const char* character;
    const char* pressed;
    bool reverts;
  };
  for (const Case& c :
       {Case{"MainCharacter", "Stickman", "JumpStop", true}, Case{"BadGuy", "Zombie", "Attack0", false}}) {
    LoadScene(c.scene);
    engine::ClipAnimation& animation = Animation(c.character);
    Press(c.pressed);
    // Read only for the failure message below; the loop waits for the clip itself to stop.
    const float length = animation.clip(c.pressed)->length();
    // The ten-second limit ends the loop if the clip never stops, and the ASSERT after it then
    // fails instead of the test hanging.
    while (animation.is_playing(c.pressed) && world().time().time_since_level_load() < 10.0f)
      world().tick();
    ASSERT_FALSE(animation.is_playing(c.pressed)) << c.scene;
    EXPECT_FALSE(animation.is_playing()) << c.scene << ": the clip ended in this frame's animation step";
    // The panel looks in the next frame's update.
    world().tick();
    EXPECT_EQ(animation.is_playing("Idle"), c.reverts) << c.scene << " after " << length << " s";
    // For BadGuy this means that nothing plays at all, not merely that Idle does not.
    EXPECT_EQ(animation.is_playing(), c.reverts) << c.scene;
  }
}

TEST_F(AnimationButtonsTest, AMissingIdleClipIsReportedOnceAndNothingPlays) {
  // Starts before the character is built, so a report made while loading would be counted as well.
  engine::LogCapture log;
  // The idle clip keeps its default name, "Idle0", which this character does not have.
  BuildCharacter(3, "[]", R"(, "revertToIdleAfterAnim": true)");
  Press("C2");
  // The half-second clip ends early in these frames; the rest would show a report repeated on each
  // update.
  world().run_frames(60);
  EXPECT_FALSE(Animation("Dummy").is_playing());
  EXPECT_EQ(log.count("Idle0"), 1) << log.text();
}

TEST_F(AnimationButtonsTest, APressStopsTheClipsOfEveryLayer) {
  // Wave loops on layer 1 while Bow uses the default layer. A looping clip does not end by itself,
  // so only the press can stop it.
  ASSERT_TRUE(world().load_objects(R"({"objects": [{"name": "Waver", "components": [
      {"type": "Animation", "default_clip": "Wave", "clips": [
        {"name": "Wave", "length": 1, "wrap": "loop", "layer": 1}, {"name": "Bow", "length": 1}]},
      {"type": "AnimationButtons", "characterAnimation": "Waver"}]}]})",
                                   "two layers"));
  world().run_frames(2);
  engine::ClipAnimation& waver = Animation("Waver");
  ASSERT_TRUE(waver.is_playing("Wave"));
  Press("Bow");
  EXPECT_TRUE(waver.is_playing("Bow"));
  EXPECT_FALSE(waver.is_playing("Wave")) << "the other layer's clip stops too";
}

}  // namespace
}  // namespace fivezones::testing
