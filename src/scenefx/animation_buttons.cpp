/*
 * Registers a GUI drawer at creation; each pass walks the clips of the referenced animation and
 * draws a button for those not hidden. A press restarts the animation on that clip and then spawns
 * its particles. Separately, the update hook falls back to the idle clip once nothing plays. Each
 * of these paths looks up characterAnimation again and does nothing when it is gone.
 */
#include "scenefx/animation_buttons.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/ui/immediate_gui.h"

namespace fivezones {

void AnimationButtons::describe(engine::Fields& fields) {
  fields.field("characterAnimation", characterAnimation);
  fields.field("hiddenAnimsList", hiddenAnimsList);
  fields.field("animsWithParticles", animsWithParticles);
  fields.field("revertToIdleAfterAnim", revertToIdleAfterAnim);
  fields.field("idleAnimName", idleAnimName);
  fields.field("horizontalButtonOffset", horizontalButtonOffset);
}

void AnimationButtons::on_create() {
  if (auto* gui = world().system<engine::ImmediateGui>())
    gui->add_drawer(*this, [this](engine::ImmediateGui& pass) { OnGUI(pass); });
}

void AnimationButtons::on_update() {
  engine::ClipAnimation* animation = characterAnimation.get();
  // A missing idle clip is reported once by the animation and then left alone.
  if (animation && revertToIdleAfterAnim && !animation->is_playing()) animation->play(idleAnimName);
}

void AnimationButtons::OnGUI(engine::ImmediateGui& gui) {
  engine::ClipAnimation* animation = characterAnimation.get();
  if (!animation) return;
  int row = 0;
  for (std::size_t i = 0; i < animation->clip_count(); ++i) {
    const std::string name = animation->clip_at(i).name();
    if (isHiddenAnimation(name)) continue;
    const engine::ScreenRect rect{static_cast<float>(horizontalButtonOffset),
                                  static_cast<float>(row) * kButtonHeight, kButtonWidth, kButtonHeight};
    if (gui.button(rect, name)) {
      // The play call below takes no name, so the pressed clip has to become the default clip
      // first.
      animation->stop();
      animation->set_default_clip(name);
      animation->play();
      spawnAnimationParticles(name);
    }
    ++row;
    // Rows run from 0 to 24: the 25th visible clip sits at y = 480, the 26th is back at y = 0.
    if (row > maxButtonRow) row = 0;
  }
}

bool AnimationButtons::isHiddenAnimation(std::string_view name) const {
  return std::find(hiddenAnimsList.begin(), hiddenAnimsList.end(), name) != hiddenAnimsList.end();
}

// The clip name doubles as the last part of the template path: object "Hero" with clip "Wave"
// gives "Hero/Wave".
void AnimationButtons::spawnAnimationParticles(const std::string& name) {
  const engine::ClipAnimation* animation = characterAnimation.get();
  if (!animation) return;
  // The template keeps its own position and rotation; an unknown path is reported by the world.
  const std::string path = animation->object().name() + "/" + name;
  for (const std::string& entry : animsWithParticles) {
    if (entry == name) world().instantiate(path);
  }
}

}  // namespace fivezones
