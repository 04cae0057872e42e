/*
 * Walks an animal between randomly drawn waypoints. Start slows the run clip, puts on a coat and
 * picks the first goal; each update then measures the distance to the stored goal and picks
 * another once it is near. `hasDestination` stays false until a waypoint resolves, and until then
 * every update tries again.
 */
#include "gameplay/pickups/kitten_ai.h"

#include <glm/geometric.hpp>

#include "gameplay/pickups/waypoints_list.h"
#include "platform/anim/clip_animation.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/render/material_library.h"
#include "platform/render/renderer.h"

namespace fivezones {

void KittenAI::describe(engine::Fields& fields) {
  fields.field("_animation", _animation);
  fields.field("_renderer", _renderer);
  fields.field("_materials", _materials);
  fields.required("_agent", _agent);
}

void KittenAI::on_start() {
  if (engine::ClipAnimation* animation = _animation.get()) {
    if (engine::ClipAnimation::ClipState* run = animation->clip(RunClip)) run->set_speed(RunClipSpeed);
  }
  PutOnCoat();
  PickNextWaypoint();
}

void KittenAI::PutOnCoat() {
  engine::Renderer* body = _renderer.get();
  if (!body || _materials.empty()) return;
  // The upper bound is left out, so with 3 coats the index is 0, 1 or 2. The empty list has
  // already returned above, so the range holds at least one value.
  const int index = world().random().range(0, static_cast<int>(_materials.size()));
  auto* library = world().system<engine::MaterialLibrary>();
  if (library) body->set_material(library->material(_materials[static_cast<std::size_t>(index)]));
}

void KittenAI::on_update() {
  // An animal that found no waypoints at its start keeps looking, in case the list comes later.
  if (!hasDestination || glm::distance(transform().position(), destination) < TurnDistance)
    PickNextWaypoint();
}

void KittenAI::PickNextWaypoint() {
  const WaypointsList* list = WaypointsList::Instance.get();
  if (!list || list->Waypoints.empty()) {
    // Updates repeat this call every frame while there is no goal, so without the flag the notice
    // would fill the log.
    if (!reportedNoWaypoints) {
      engine::log::info("KittenAI on '{}' has no waypoints to walk to; it stands", object().name());
      reportedNoWaypoints = true;
    }
    return;
  }
  const auto index =
      static_cast<std::size_t>(world().random().range(0, static_cast<int>(list->Waypoints.size())));
  // A waypoint removed from the scene is skipped; the next frame draws again.
  const engine::SceneObject* waypoint = list->Waypoints[index].get();
  if (!waypoint) return;
  // The position is copied, so a waypoint that moves later does not shift the current goal.
  destination = waypoint->transform().position();
  hasDestination = true;
  if (engine::NavAgent* agent = _agent.get()) agent->set_destination(destination);
}

}  // namespace fivezones
