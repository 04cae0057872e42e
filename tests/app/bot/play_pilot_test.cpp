// The pilot in a rescue among gunmen: an animal near enough is run for while no gunman has come near
// enough to back away from; otherwise the gunfight faces the gunman, and only in a rescue.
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
  float gunman_distance;
  float animal_distance;
  // Turning to the animal (30 degrees right) rather than holding the gunman straight ahead.
  bool runs_for_animal;
};

TEST(PlayPilotRescue, RunsForANearAnimalOnlyWhileNoGunmanIsNearEnoughToBackAwayFrom) {
  const std::vector<Case> cases = {
      {"far gunman, animal near", Seek::animals, 20.0f, 4.0f, true},
      {"far gunman, animal just inside 25 m", Seek::animals, 20.0f, 24.0f, true},
      {"far gunman, animal beyond 25 m", Seek::animals, 20.0f, 26.0f, false},
      {"gunman nearer than 14 m", Seek::animals, 13.5f, 4.0f, false},
      {"gunman just beyond 14 m", Seek::animals, 14.5f, 4.0f, true},
      {"not a rescue: the gunman is fought", Seek::enemies, 20.0f, 4.0f, false},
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
    // Named as the spawner names its gunmen.
    engine::SceneObject& gunman = world->create_object("EnemyGunIndex 0");
    gunman.set_tag("Enemy");
    gunman.transform().set_position(Off(c.gunman_distance, 0.0f));
    engine::SceneObject& animal = world->create_object("Kitten");
    animal.set_tag("Kitten");
    animal.transform().set_position(Off(c.animal_distance, 30.0f));
    // The objects take their place in the scene.
    world->tick();

    bot::PlayPilot pilot;
    pilot.begin(bot::ObjectiveGoal{c.seek, c.seek == Seek::enemies ? "EnemyGun" : ""});
    const bot::PilotCommand command = pilot.step(*world);
    if (c.runs_for_animal) {
      EXPECT_GT(command.horizontal, 0.9f);
      EXPECT_EQ(command.vertical, 1.0f);
    } else {
      EXPECT_NEAR(command.horizontal, 0.0f, 0.05f) << "the gunman straight ahead stays faced";
      EXPECT_NE(command.vertical, 0.0f) << "never still in a gunfight";
    }
  }
}

}  // namespace
}  // namespace fivezones::testing
