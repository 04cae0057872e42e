/*
 * Switches the views of a mission panel and starts an animator state with the switch. Show changes
 * the views and then plays the state, while Close plays the state first and then hides both views.
 */
#include "frontend/objectives_panel_views.h"

namespace fivezones {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
  if (engine::SceneObject* o = object.get()) o->set_active(active);
}

void Play(const engine::Ref<engine::Animator>& animator, std::string_view state) {
  if (engine::Animator* a = animator.get()) a->play(state, 0, 0.0f);
}

}  // namespace

void ObjectivesPanelViews::Show(const engine::Ref<engine::SceneObject>& shown,
                                const engine::Ref<engine::SceneObject>& hidden,
                                const engine::Ref<engine::Animator>& animator, std::string_view state) {
  // Hiding comes second, so if both references name one object, it ends up hidden.
  SetActive(shown, true);
  SetActive(hidden, false);
  Play(animator, state);
}

void ObjectivesPanelViews::Close(const engine::Ref<engine::SceneObject>& first,
                                 const engine::Ref<engine::SceneObject>& second,
                                 const engine::Ref<engine::Animator>& animator, std::string_view state) {
  Play(animator, state);
  SetActive(first, false);
  SetActive(second, false);
}

}  // namespace fivezones
