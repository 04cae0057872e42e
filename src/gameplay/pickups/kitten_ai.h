#pragma once

#include <string>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace engine {
class ClipAnimation;
class NavAgent;
class Renderer;
}  // namespace engine

namespace fivezones {

// A rescuable animal (kitten, hamster, penguin or alien kitten): it wears a coat drawn from
// `_materials` and wanders on the navigation mesh between the scene's waypoints (WaypointsList),
// heading for another one, possibly the same, whenever it is within TurnDistance of its goal. It
// never stops or flees; the player's contact removes it. Without coats it keeps its own; without a
// published waypoint list, or with an empty one, it stands.
class KittenAI : public engine::Component {
 public:
  static constexpr const char* RunClip = "Run";
  // Playback speed of the "Run" clip.
  static constexpr float RunClipSpeed = 0.7f;
  // Closer than this to its goal it picks the next waypoint, metres.
  static constexpr float TurnDistance = 7.0f;

  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_update() override;

  // Picks one of the scene's waypoints with equal chance and sends the animal there.
  void PickNextWaypoint();

  // The waypoint position headed for; meaningful once HasDestination().
  const engine::Vec3& Destination() const { return destination; }
  bool HasDestination() const { return hasDestination; }

  // The animal's animation; its "Run" clip is slowed.
  engine::Ref<engine::ClipAnimation> _animation;
  // The animal's body, which wears the coat.
  engine::Ref<engine::Renderer> _renderer;
  // Coats to choose from: names of the content's materials.
  std::vector<std::string> _materials;
  // Moves the animal on the navigation mesh.
  engine::Ref<engine::NavAgent> _agent;

 private:
  void PutOnCoat();

  engine::Vec3 destination{0.0f};
  bool hasDestination = false;
  // The stand-still notice is logged once per animal.
  bool reportedNoWaypoints = false;
};

}  // namespace fivezones
