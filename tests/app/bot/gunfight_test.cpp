// The bot against gunmen: whom it faces, which way it runs, and when it turns around at once.
#include "bot/gunfight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace fivezones::testing {
namespace {

using engine::Vec3;

// A gunman `distance` metres off, `degrees` to the right of a player at the origin facing +z.
Vec3 Gunman(float distance, float degrees) {
  // Bearings run from +z towards +x: 10 m at 90 degrees lands at about (10, 0, 0), at -90 on the
  // left at (-10, 0, 0), and at 180 behind the player on -z.
  const float radians = degrees * static_cast<float>(M_PI) / 180.0f;
  return {distance * std::sin(radians), 0.0f, distance * std::cos(radians)};
}

const Vec3 kAt{0.0f};
const Vec3 kForward{0.0f, 0.0f, 1.0f};

// Compares ground bearings and ignores height. The cross product is near zero for parallel and
// opposite vectors alike, and the dot product rules out the opposite ones: for +z against (0, 0,
// -6) the cross is 0 but the dot is -6, so the answer is false. A zero vector gives false too, so
// an empty aim cannot pass for a match. The tolerance is on the raw cross product, so it gets
// stricter as the vectors grow longer.
bool SameDirection(const Vec3& a, const Vec3& b) {
  return std::fabs(a.x * b.z - a.z * b.x) < 1e-3f && a.x * b.x + a.z * b.z > 0.0f;
}

TEST(Gunfight, FacesTheGunmanThatCanShootAndTakesTheLeastTurning) {
  struct Case {
    std::string what;
    std::vector<Vec3> gunmen;
    Vec3 faced;
  };
  // The distances bracket the shooting range: a gunman at 12.5 m can shoot, one at 13.5 m cannot.
  // The last two cases bracket what counts as behind: 175 degrees beats a turn of 60, but 125 does
  // not, although it is only 55 short of straight back.
  const std::vector<Case> cases = {
      {"none near enough to shoot: the nearest, however far round",
       {Gunman(25.0f, 0.0f), Gunman(20.0f, 120.0f)},
       Gunman(20.0f, 120.0f)},
      {"of two that can shoot, the one the least turn away, not the nearest",
       {Gunman(6.0f, 90.0f), Gunman(12.5f, 10.0f)},
       Gunman(12.5f, 10.0f)},
      {"one that can shoot wins over a nearer-turned one out of range",
       {Gunman(13.5f, 0.0f), Gunman(12.0f, 100.0f)},
       Gunman(12.0f, 100.0f)},
      {"one right behind is as good as ahead: the turn-around button faces it",
       {Gunman(6.0f, 60.0f), Gunman(8.0f, 175.0f)},
       Gunman(8.0f, 175.0f)},
      {"one well round but short of behind takes the stick's whole turn",
       {Gunman(6.0f, 60.0f), Gunman(8.0f, 125.0f)},
       Gunman(6.0f, 60.0f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Vec3 aim = bot::Gunfight::choose_aim(kAt, kForward, c.gunmen);
    EXPECT_TRUE(SameDirection(aim, c.faced)) << aim.x << ", " << aim.z;
  }
}

// A vertical of 1 runs along the facing and -1 backs away from it. The expected signs agree with
// adding the cosines of the gunmen's bearings, distance left out. In the last case 80 degrees
// gives 0.17 ahead and -110 gives 0.34 behind, so the run is forwards, where a plain head count
// would tie.
TEST(Gunfight, NeverStandsAndRunsAwayFromTheSideWhereMostGunmenStand) {
  struct Case {
    std::string what;
    std::vector<Vec3> gunmen;
    float vertical;
  };
  // The aim is straight ahead (+z) in every case.
  const std::vector<Case> cases = {
      {"one far ahead: it backs away, he comes anyway", {Gunman(30.0f, 0.0f)}, -1.0f},
      {"one near ahead: it backs away", {Gunman(5.0f, 0.0f)}, -1.0f},
      {"two behind outweigh the one ahead: it runs at him",
       {Gunman(8.0f, 0.0f), Gunman(20.0f, 170.0f), Gunman(25.0f, -160.0f)},
       1.0f},
      {"far ones count as much as near ones",
       {Gunman(6.0f, 0.0f), Gunman(50.0f, 180.0f), Gunman(45.0f, 175.0f)},
       1.0f},
      {"two level with it, either side, weigh nothing",
       {Gunman(12.0f, 0.0f), Gunman(4.0f, 90.0f), Gunman(4.0f, -90.0f)},
       -1.0f},
      {"one a little behind the side outweighs one well ahead of it",
       {Gunman(12.0f, 80.0f), Gunman(12.0f, -110.0f)},
       1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(bot::Gunfight::away_from_most(kAt, kForward, c.gunmen), c.vertical);
  }
  // Through the plan: the run is along the line to the gunman it faces.
  bot::Gunfight fight;
  // A fight carries state from one plan to the next, so it is reset before its first one, here and
  // in the tests below; the static calls above need no fight.
  fight.reset();
  EXPECT_EQ(fight.plan(kAt, kForward, {Gunman(30.0f, 20.0f)}).vertical, -1.0f);
  // With nobody to face the stick rests, so the rule of never standing still holds only while
  // there is a gunman.
  const bot::Gunfight::Move none = fight.plan(kAt, kForward, {});
  EXPECT_EQ(none.vertical, 0.0f);
  EXPECT_FALSE(none.turn_around);
}

// A lone gunman ahead makes the bot back off, so each case expecting 1 shows the animal overruling
// him. An animal 6 m to the side but only 0.4 m along the line is too nearly level to do that.
TEST(Gunfight, AnAnimalAlongTheAimLineDecidesWhichWayItRuns) {
  struct Case {
    std::string what;
    float gunman_distance;
    Vec3 animal;
    float vertical;
  };
  // The gunman is faced straight ahead (+z) in every case.
  const std::vector<Case> cases = {
      {"ahead of a near gunman: it charges instead of backing off", 8.0f, {1.0f, 0.0f, 5.0f}, 1.0f},
      {"behind: it backs off", 20.0f, {0.0f, 0.0f, -6.0f}, -1.0f},
      {"just inside 20 m ahead still counts", 25.0f, {0.0f, 0.0f, 19.5f}, 1.0f},
      {"beyond 20 m it is left out", 25.0f, {0.0f, 0.0f, 20.5f}, -1.0f},
      {"level with the player, off the line: the gunman decides", 8.0f, {6.0f, 0.0f, 0.4f}, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bot::Gunfight fight;
    fight.reset();
    const bot::Gunfight::Move move = fight.plan(kAt, kForward, {Gunman(c.gunman_distance, 0.0f)}, c.animal);
    EXPECT_EQ(move.vertical, c.vertical);
    EXPECT_TRUE(SameDirection(move.aim, kForward)) << "the facing stays on the gunman";
  }
}

TEST(Gunfight, TurnsAroundAtOnceForAGunmanBehindAndPressesAgainOnlyAfterAPause) {
  struct Case {
    float degrees;
    bool turn_around;
  };
  // The button's threshold lies between 125 and 140 degrees to either side. Each angle gets a
  // fresh fight, because a press for one would hold back the button for the next.
  for (const Case c : {Case{180.0f, true}, Case{-140.0f, true}, Case{125.0f, false}, Case{30.0f, false}}) {
    SCOPED_TRACE(c.degrees);
    bot::Gunfight fight;
    fight.reset();
    EXPECT_EQ(fight.plan(kAt, kForward, {Gunman(8.0f, c.degrees)}).turn_around, c.turn_around);
  }
  // Still behind (the turn not yet seen): the button is let go, and pressed again after 20 frames.
  bot::Gunfight fight;
  fight.reset();
  const std::vector<Vec3> behind = {Gunman(8.0f, 180.0f)};
  EXPECT_TRUE(fight.plan(kAt, kForward, behind).turn_around);
  // The press above is frame 0, so frames 1 to 19 must stay quiet and the call after the loop is
  // frame 20.
  for (int frame = 1; frame < 20; ++frame)
    EXPECT_FALSE(fight.plan(kAt, kForward, behind).turn_around) << "frame " << frame;
  EXPECT_TRUE(fight.plan(kAt, kForward, behind).turn_around);
}

TEST(Gunfight, WithAnAimThatTurnsAtOnceItAimsAndRunsInPhasesAFingerCouldDrag) {
  struct Case {
    std::string what;
    std::vector<Vec3> gunmen;
    std::optional<Vec3> lure;
    // Frame by frame, each from where the one before left it facing: 'A' faces the gunman and
    // fires, 'R' faces `run_facing` and holds fire.
    std::string frames;
    // For an animal at 150 degrees this is 150 - 180 = -30, and backing away from that facing
    // leads straight to it. Cases that aim on every frame use kForward here, so the loop accepts
    // no other facing.
    Vec3 run_facing;
    // The stick along the facing it had, the same every frame.
    float vertical;
  };
  // Six frames of aim, then six of run: 25 frames cover two whole cycles and the start of a third.
  const std::string cycles = "AAAAAARRRRRRAAAAAARRRRRRA";
  const std::string aiming(cycles.size(), 'A');
  const std::vector<Case> cases = {
      {"gunmen all round: it backs from the one it shoots and aims every frame",
       {Gunman(10.0f, 0.0f), Gunman(30.0f, 90.0f), Gunman(30.0f, 180.0f), Gunman(30.0f, -90.0f)},
       std::nullopt,
       aiming,
       kForward,
       -1.0f},
      {"most of them off to the right: it backs away along the aim line, never looking away",
       {Gunman(10.0f, 0.0f), Gunman(40.0f, 90.0f), Gunman(40.0f, 100.0f)},
       std::nullopt,
       aiming,
       kForward,
       -1.0f},
      {"an animal behind, off to the right: aims first, then faces straight away from it, then aims",
       {Gunman(10.0f, 0.0f)},
       Gunman(10.0f, 150.0f),
       cycles,
       Gunman(1.0f, -30.0f),
       -1.0f},
      {"the way to run close to the aim line is run without turning away",
       {Gunman(10.0f, 0.0f), Gunman(40.0f, 10.0f)},
       std::nullopt,
       aiming,
       kForward,
       -1.0f},
      {"an animal near: the run goes to it, forwards",
       {Gunman(10.0f, 0.0f)},
       Gunman(10.0f, -60.0f),
       cycles,
       Gunman(1.0f, -60.0f),
       1.0f},
      {"an animal beyond 20 m does not count",
       {Gunman(10.0f, 0.0f)},
       Gunman(21.0f, -60.0f),
       aiming,
       kForward,
       -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bot::Gunfight fight;
    fight.reset();
    Vec3 forward = kForward;
    std::string frames;
    for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
      const bot::Gunfight::Move move = fight.plan_instant(kAt, forward, c.gunmen, c.lure);
      // This can stand for facing the gunman because the one to be shot is at 0 degrees in every
      // case.
      const bool aims = SameDirection(move.aim, kForward);
      EXPECT_TRUE(aims || SameDirection(move.aim, c.run_facing)) << "frame " << frame;
      EXPECT_EQ(move.fire, aims) << "frame " << frame;
      EXPECT_EQ(move.vertical, c.vertical) << "frame " << frame;
      frames += aims ? 'A' : 'R';
      // The next frame starts from the facing just asked for, as if the whole turn had been made,
      // scaled to unit length because an aim may be as long as the gunman is far.
      forward = move.aim / std::hypot(move.aim.x, move.aim.z);
    }
    // The loop accepts either facing on a frame; only this comparison checks the order and length
    // of the phases.
    EXPECT_EQ(frames, c.frames);
  }
}

TEST(Gunfight, AFreshFightStartsOnTheAimAndNoGunmenMeansNoMove) {
  const std::vector<Vec3> ahead = {Gunman(10.0f, 0.0f)};
  const Vec3 animal = Gunman(10.0f, -60.0f);
  bot::Gunfight fight;
  fight.reset();
  // Into the run's phase, then a new fight: the aim comes first again.
  for (int frame = 0; frame < 8; ++frame)
    fight.plan_instant(kAt, kForward, ahead, animal);
  // Eight calls used up the six aim frames and two of the run, so this ninth one still holds fire.
  EXPECT_FALSE(fight.plan_instant(kAt, kForward, ahead, animal).fire);
  fight.reset();
  EXPECT_TRUE(fight.plan_instant(kAt, kForward, ahead, animal).fire);
  EXPECT_EQ(fight.plan_instant(kAt, kForward, {}).vertical, 0.0f);
}

}  // namespace
}  // namespace fivezones::testing
