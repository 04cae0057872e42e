// The bot's look finger: it goes down in the look area's middle and presses a frame later, drags by
// the angle asked, goes back to the middle near an edge or when calm far out, and lets go; on the
// shipped HUD the player turns with it at once.
#include "bot/look_drag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "bot/scene_reading.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/input/input_source.h"
#include "platform/ui/ui_button.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

// The shipped HUD's look area, the left half of a 1920 x 1080 screen: the finger keeps 24 px inside
// it, 4.8 px a degree.
const engine::ScreenRect kArea{0.0f, 0.0f, 960.0f, 1080.0f};
const engine::Vec2 kScreen{1920.0f, 1080.0f};

struct Step {
  // The turn asked (degrees); NaN: lift.
  float degrees;
  bool press;
  bool release;
  // Where the finger lies; negative for none.
  float x;
};

void PlayHand(const std::string& what, const std::vector<Step>& steps) {
  SCOPED_TRACE(what);
  bot::LookDrag drag;
  drag.set_area(kArea, kScreen);
  int frame = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("frame " + std::to_string(frame++));
    const bot::LookDrag::Hand& hand = std::isnan(s.degrees) ? drag.lift() : drag.turn(s.degrees);
    EXPECT_EQ(hand.press, s.press);
    EXPECT_EQ(hand.release, s.release);
    ASSERT_EQ(hand.finger.has_value(), s.x >= 0.0f);
    if (hand.finger) {
      EXPECT_NEAR(hand.finger->position.x, s.x, 1e-3f);
      EXPECT_FLOAT_EQ(hand.finger->position.y, 540.0f);
    }
  }
}

const float kLift = std::nanf("");

TEST(LookDrag, GoesDownPressesDragsRecentresAndLetsGo) {
  PlayHand("down in the middle, pressed the frame after, then dragged by 4.8 px a degree",
           {{10.0f, false, false, 480.0f},
            {10.0f, true, false, 528.0f},
            {-5.0f, false, false, 504.0f},
            {kLift, false, true, -1.0f},
            {kLift, false, false, -1.0f}});
  PlayHand("a drag past the edge goes as far as the edge, then lifts and comes down in the middle",
           {{0.0f, false, false, 480.0f},
            {30.0f, true, false, 624.0f},
            {60.0f, false, false, 912.0f},
            {30.0f, false, false, 936.0f},
            {30.0f, false, true, -1.0f},
            {30.0f, false, false, 480.0f},
            {30.0f, true, false, 624.0f}});
  PlayHand("the same to the left", {{0.0f, false, false, 480.0f},
                                    {-90.0f, true, false, 48.0f},
                                    {-10.0f, false, false, 24.0f},
                                    {-10.0f, false, true, -1.0f}});
  PlayHand("calm far out, it goes back to the middle; calm near the middle, or turning, it stays",
           {{0.0f, false, false, 480.0f},
            {58.5f, true, false, 760.8f},
            {2.1f, false, false, 770.88f},
            {1.9f, false, true, -1.0f},
            {0.0f, false, false, 480.0f},
            {0.0f, true, false, 480.0f},
            {-55.0f, false, false, 216.0f},
            {1.0f, false, false, 220.8f}});
  PlayHand("lifted before the press, there is nothing to release",
           {{10.0f, false, false, 480.0f}, {kLift, false, false, -1.0f}, {10.0f, false, false, 480.0f}});
}

TEST(LookDrag, EachNewFingerIsANewTouch) {
  bot::LookDrag drag;
  drag.set_area(kArea, kScreen);
  const int first = drag.turn(0.0f).finger->id;
  drag.turn(0.0f);
  drag.lift();
  EXPECT_NE(drag.turn(0.0f).finger->id, first);
}

// Hands the drag's finger to the world's input.
class FingerSource : public engine::InputSource {
 public:
  explicit FingerSource(const bot::LookDrag& drag) : drag_(drag) {}
  void fill(engine::InputFrame& frame, std::int64_t /*frame_index*/) override { drag_.fill(frame); }

 private:
  const bot::LookDrag& drag_;
};

class LookDragOnTheHud : public PlaySceneFixture {};

TEST_F(LookDragOnTheHud, ThePlayerFacesWhereTheFingerAimsOnTheFrameItMoves) {
  LoadPlay("Survival", 0, std::pair{0, 0});
  bot::LookDrag drag;
  FingerSource finger(drag);
  world().set_input_source(&finger);
  const engine::SceneObject* area = bot::shown(world(), bot::LookDrag::area_name);
  ASSERT_NE(area, nullptr);
  drag.set_area(area->get_component<engine::UiButton>()->rect(), kScreen);
  const engine::SceneObject* player = world().find_object_with_tag("Player");
  ASSERT_NE(player, nullptr);
  // The play moves the player to its start, facing a random way, a moment in.
  world().run_frames(60);

  // A mark that swings round the player 15 degrees a frame, nearly twice round: the finger reaches
  // the area's edge and goes back to the middle again and again.
  const auto degrees = [](float radians) { return radians * 180.0f / static_cast<float>(M_PI); };
  const engine::Vec3 start = player->transform().forward();
  const float start_bearing = std::atan2(start.x, start.z);
  int faced = 0;
  bool recentred = false;
  for (int frame = 0; frame < 45; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    const float bearing =
        start_bearing + static_cast<float>(frame) * 15.0f * static_cast<float>(M_PI) / 180.0f;
    const engine::Vec3 mark{std::sin(bearing), 0.0f, std::cos(bearing)};
    const engine::Vec3 before = player->transform().forward();
    const float asked = degrees(bot::turn_to(before, mark));
    const bot::LookDrag::Hand hand = drag.turn(asked);
    recentred = recentred || hand.release;
    ASSERT_TRUE(drag.apply(world()));
    world().tick();
    EXPECT_EQ(area->get_component<engine::UiButton>()->is_held(), drag.held());
    const float turned = degrees(bot::turn_to(before, player->transform().forward()));
    const bool at_edge =
        hand.finger && (hand.finger->position.x <= 24.0f || hand.finger->position.x >= 936.0f);
    if (!hand.finger || !drag.held()) {
      EXPECT_NEAR(turned, 0.0f, 1e-3f) << "no drag, no turn";
    } else if (at_edge) {
      EXPECT_LE(std::fabs(turned), std::fabs(asked) + 0.1f) << "as far as the edge";
    } else {
      EXPECT_NEAR(turned, asked, 0.1f) << "the whole turn at once";
      ++faced;
    }
  }
  EXPECT_TRUE(recentred);
  EXPECT_GT(faced, 20);
  // Let go: the area is released and the player no longer turns with the finger.
  drag.lift();
  ASSERT_TRUE(drag.apply(world()));
  world().tick();
  EXPECT_FALSE(area->get_component<engine::UiButton>()->is_held());
  const engine::Vec3 before = player->transform().forward();
  world().tick();
  EXPECT_NEAR(bot::turn_to(before, player->transform().forward()), 0.0f, 1e-5f);
}

}  // namespace
}  // namespace fivezones::testing
