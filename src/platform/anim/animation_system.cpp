#include "platform/anim/animation_system.h"

#include "platform/anim/animator.h"
#include "platform/anim/clip_animation.h"
#include "platform/core/component_registry.h"
#include "platform/core/world.h"

namespace engine {
namespace {

template <typename T>
void forget(std::vector<Ref<T>>& list, T& component) {
  // Only emptied here: the list may be walked at this moment (a handler disabling an animation).
  for (Ref<T>& ref : list) {
    if (ref == &component) ref.reset();
  }
}

template <typename T>
void advance_all(std::vector<Ref<T>>& list, float dt) {
  // Ones added while walking wait for the next frame; the list may grow, so index it afresh each time.
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) {
    T* component = list[i].get();
    if (component && component->is_active_and_enabled()) component->advance(dt);
  }
  std::erase_if(list, [](const Ref<T>& ref) { return ref.empty(); });
}

}  // namespace

void AnimationSystem::add(ClipAnimation& animation) {
  animations_.emplace_back(&animation);
}
void AnimationSystem::remove(ClipAnimation& animation) {
  forget(animations_, animation);
}
void AnimationSystem::add(Animator& animator) {
  animators_.emplace_back(&animator);
}
void AnimationSystem::remove(Animator& animator) {
  forget(animators_, animator);
}

void AnimationSystem::on_animate(float dt, float /*unscaled_dt*/) {
  advance_all(animations_, dt);
  advance_all(animators_, dt);
}

void register_animation_components(ComponentRegistry& registry) {
  registry.add<ClipAnimation>("Animation");
  registry.add<Animator>("Animator");
}

void install_animation(World& world) {
  world.add_system<AnimationSystem>();
}

}  // namespace engine
