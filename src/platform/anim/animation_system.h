#pragma once

#include <vector>

#include "platform/base/ref.h"
#include "platform/core/world_system.h"

namespace engine {

class Animator;
class ClipAnimation;
class ComponentRegistry;
class World;

// Advances every enabled clip animation and animator on an active object, in the frame's animate step
// and in scaled time (so a time scale of 0 freezes them). Components join while enabled.
class AnimationSystem : public WorldSystem {
 public:
  void add(ClipAnimation& animation);
  void remove(ClipAnimation& animation);
  void add(Animator& animator);
  void remove(Animator& animator);

  void on_animate(float dt, float unscaled_dt) override;

 private:
  std::vector<Ref<ClipAnimation>> animations_;
  std::vector<Ref<Animator>> animators_;
};

// Registers "Animation" and "Animator" with the registry.
void register_animation_components(ComponentRegistry& registry);
// Adds the animation system to a new world.
void install_animation(World& world);

}  // namespace engine
