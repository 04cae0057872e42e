#pragma once

namespace engine {

class SceneObject;

// An engine facility that runs with the frame (physics, navigation, animation, audio): the world
// calls these at fixed points of its frame, listed in world.h.
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
  // Step 3, after the components' on_physics_step: simulate `dt` seconds and deliver contacts.
  virtual void on_physics_step(float /*dt*/) {}
  // Step 5b, after delayed calls and before late update: advance animation, audio and agents.
  virtual void on_animate(float /*dt*/, float /*unscaled_dt*/) {}
  // Step 8, after a scene was loaded (single or additive) and its objects created.
  virtual void on_scene_loaded(int /*scene_id*/, bool /*additive*/) {}
  // At the moment an object is destroyed (not at the end of the frame): drop it from queries.
  virtual void on_object_destroyed(SceneObject& /*object*/) {}
};

}  // namespace engine
