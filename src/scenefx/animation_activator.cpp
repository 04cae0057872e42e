/*
 * Turns the UI message "PlayToggleAnimation" into an animator trigger; other messages are refused
 * with false.
 */
#include "scenefx/animation_activator.h"

#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/core/scene_object.h"

namespace fivezones {

void AnimationActivator::on_create() {
  animator = get_component<engine::Animator>();
  if (!animator) engine::log::warn("AnimationActivator on '{}' has no Animator to trigger", object().path());
}

bool AnimationActivator::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method != "PlayToggleAnimation") return false;
  PlayToggleAnimation();
  return true;
}

void AnimationActivator::PlayToggleAnimation() {
  // Without an Animator the message still counts as handled but does nothing; on_create() has
  // already warned.
  if (engine::Animator* a = animator.get()) a->set_trigger("ClickTrigger");
}

}  // namespace fivezones
