// The pilot in a rescue among gunmen: the gunfight faces the gunman, and an animal along the aim line
// decides which way it runs, but only while gunmen alone are near, and only in a rescue.
#include "bot/play_pilot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::Vec3;
using Seek = bot::ObjectiveGoal::Seek;

// A point `distance` metres off, `degrees` to the right of a player at the origin facing +z.
Vec3 Off(float distance, float degrees) {
  const float radians = degrees * static_cast<float>(M_PI) / 180.0f;
  return {distance * std::sin(radians), 0.0f, distance * std::cos(radians)};
}

struct Case {
  std::string what;
  Seek seek;
  // Another kind of enemy this far off to the left; none for 0.
  float other_enemy_distance;
  // The gunman, 8 m straight ahead, is near enough to back away from: -1. An animal 5 m ahead: 1.
  float vertical;
};

TEST(PlayPilotRescue, AnAnimalAheadTurnsTheRunOnlyAgainstGunmenAloneAndOnlyInARescue) {
  const std::vector<Case> cases = {
      {"rescue, gunmen alone: it runs on towards the animal", Seek::animals, 0.0f, 1.0f},
      {"rescue, a zombie 29 m off: it backs away", Seek::animals, 29.0f, -1.0f},
      {"rescue, a zombie 31 m off does not count", Seek::animals, 31.0f, 1.0f},
      {"not a rescue: it backs away", Seek::enemies, 0.0f, -1.0f},
  };
  TestContent content;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<engine::World> world = content.make_world();
    engine::SceneObject& player = world->create_object("Player");
    player.set_tag("Player");
    player.transform().set_forward({0.0f, 0.0f, 1.0f});
    // The HUD's fire button: a weapon is held.
    world->create_object("FireButton");
    // Named as the spawner names its enemies.
    engine::SceneObject& gunman = world->create_object("EnemyGunIndex 0");
    gunman.set_tag("Enemy");
    gunman.transform().set_position(Off(8.0f, 0.0f));
    if (c.other_enemy_distance > 0.0f) {
      engine::SceneObject& zombie = world->create_object("EnemyZombieIndex 1");
      zombie.set_tag("Enemy");
      zombie.transform().set_position(Off(c.other_enemy_distance, -90.0f));
    }
    engine::SceneObject& animal = world->create_object("Kitten");
    animal.set_tag("Kitten");
    animal.transform().set_position(Off(5.0f, 0.0f));
    // The objects take their place in the scene.
    world->tick();

    bot::PlayPilot pilot;
    pilot.begin(bot::ObjectiveGoal{c.seek, c.seek == Seek::enemies ? "EnemyGun" : ""});
    const bot::PilotCommand command = pilot.step(*world);
    EXPECT_NEAR(command.horizontal, 0.0f, 0.05f) << "the gunman straight ahead stays faced";
    EXPECT_EQ(command.vertical, c.vertical);
  }
}

// The pilot's first command in a survival with the HUD's fire button and look area, the player at the
// origin facing +z among gunmen standing at `gunmen`.
bot::PilotCommand FirstCommandAmongGunmen(TestContent& content, const std::vector<Vec3>& gunmen) {
  std::unique_ptr<engine::World> world = content.make_world();
  engine::SceneObject& player = world->create_object("Player");
  player.set_tag("Player");
  player.transform().set_forward({0.0f, 0.0f, 1.0f});
  world->create_object("FireButton");
  world->create_object("LookArea");
  int index = 0;
  for (const Vec3& at : gunmen) {
    engine::SceneObject& gunman = world->create_object("EnemyGunIndex " + std::to_string(index++));
    gunman.set_tag("Enemy");
    gunman.transform().set_position(at);
  }
  world->tick();
  bot::PlayPilot pilot;
  pilot.begin(bot::ObjectiveGoal{Seek::survive, ""});
  return pilot.step(*world);
}

// With the HUD's look area the pilot turns by the finger, not the stick, and the shot goes where the
// frame's turn leaves the player: a gunman off to the side is fired at on the frame it turns to him.
TEST(PlayPilotLookArea, TurnsWithTheFingerAndFiresWhereTheTurnLeavesIt) {
  TestContent content;
  for (const float degrees : {60.0f, -35.0f, 120.0f}) {
    SCOPED_TRACE(degrees);
    const bot::PilotCommand command = FirstCommandAmongGunmen(content, {Off(8.0f, degrees)});
    ASSERT_TRUE(command.look_turn.has_value());
    EXPECT_NEAR(*command.look_turn, degrees, 0.01f);
    EXPECT_EQ(command.horizontal, 0.0f) << "the stick does not turn as well";
    EXPECT_TRUE(command.fire);
    EXPECT_EQ(command.vertical, degrees < 90.0f ? -1.0f : 1.0f) << "it backs away from him";
  }
}

// Gunmen out to 60 m count for the way to run: two far behind outweigh the near one ahead, and the
// player runs at him, away from them.
TEST(PlayPilotLookArea, GunmenOutTo60MetresCountForTheWayToRun) {
  struct Far {
    float distance;
    float vertical;
  };
  TestContent content;
  for (const Far far : {Far{55.0f, 1.0f}, Far{65.0f, -1.0f}}) {
    SCOPED_TRACE(far.distance);
    const bot::PilotCommand command = FirstCommandAmongGunmen(
        content, {Off(10.0f, 0.0f), Off(far.distance, 180.0f), Off(far.distance, 175.0f)});
    ASSERT_TRUE(command.look_turn.has_value());
    EXPECT_NEAR(*command.look_turn, 0.0f, 0.01f) << "the near one is faced";
    EXPECT_EQ(command.vertical, far.vertical);
  }
}

}  // namespace
}  // namespace fivezones::testing
