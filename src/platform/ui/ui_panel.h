#pragma once

#include "platform/core/component.h"

namespace engine {

class SceneObject;

// A group of widgets (content types "Panel" and "CanvasGroup"): its alpha multiplies the alpha of
// everything below it, and it can forbid interaction or touches for its whole subtree. Fades run on
// scaled time, so they hold while the game is paused, unless "unscaled_time" is set.
class UiPanel : public Component {
 public:
  void describe(Fields& f) override;
  void on_create() override;

  // 0..1.
  float alpha() const { return alpha_; }
  // Clamped to 0..1; ends a running fade.
  void set_alpha(float alpha);
  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable) { interactable_ = interactable; }
  bool blocks_raycasts() const { return blocks_raycasts_; }
  void set_blocks_raycasts(bool blocks) { blocks_raycasts_ = blocks; }
  bool unscaled_time() const { return unscaled_time_; }
  void set_unscaled_time(bool unscaled) { unscaled_time_ = unscaled; }

  // Moves alpha linearly from its current value to `target` (clamped to 0..1) over `seconds`; 0 or
  // less sets it at once. A new fade replaces a running one.
  void fade_to(float target, float seconds);
  void fade_in(float seconds) { fade_to(1.0f, seconds); }
  void fade_out(float seconds) { fade_to(0.0f, seconds); }
  bool is_fading() const { return fading_; }
  // Stops where the alpha is now.
  void stop_fade() { fading_ = false; }
  // Advances the fade by `seconds` (the UI system does this each frame).
  void advance_fade(float seconds);

  // False when an enabled panel on the object or above it is not interactable.
  static bool interaction_allowed(const SceneObject& object);
  // False when an enabled panel on the object or above it does not block raycasts (lets touches through).
  static bool raycasts_allowed(const SceneObject& object);
  // The product of the alphas of the enabled panels on the object and above it; 1 without any.
  static float effective_alpha(const SceneObject& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool unscaled_time_ = false;

  bool fading_ = false;
  float fade_from_ = 0.0f;
  float fade_target_ = 0.0f;
  // Seconds.
  float fade_duration_ = 0.0f;
  float fade_elapsed_ = 0.0f;
};

}  // namespace engine
