/*
 * Turns what the world shows before a frame into that frame's input. The active scene's name
 * decides whether the menu walker or the pilot acts, and the pilot's command is kept for `fill` to
 * write out, so `before_frame` has to run first. The command is rebuilt on each call, while the
 * look finger's state carries over between frames.
 */
#include "bot/bot.h"

#include "bot/objective_goal.h"
#include "bot/scene_reading.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_system.h"

namespace fivezones::bot {
namespace {

bool is_play_scene(const engine::World& world) {
  return world.active_scene_name() == "Survival" || world.active_scene_name() == "GameLevels";
}

}  // namespace

void Bot::before_frame(engine::World& world) {
  // Cleared before the early returns, so menus and idle hands don't repeat the last frame's stick
  // and buttons.
  command_ = {};
  if (!is_play_scene(world)) {
    // No remembered scene: the next play scene counts as new and its goal is read afresh.
    play_scene_id_ = -1;
    look_.reset();
    menus_.step(world);
    return;
  }
  if (world.active_scene_name() == "GameLevels") menus_.step_in_level(world);
  if (hands_ == Hands::idle) return;
  if (world.active_scene_id() != play_scene_id_) {
    play_scene_id_ = world.active_scene_id();
    goal_known_ = false;
    look_.reset();
  }
  if (!goal_known_ && world.active_scene_name() == "GameLevels") {
    // A numbered level: its finish, when the course shows one; else clearing it of gunmen.
    const bool has_finish = shown(world, "LevelFinish") != nullptr;
    pilot_.begin(has_finish ? ObjectiveGoal{ObjectiveGoal::Seek::finish, ""}
                            : ObjectiveGoal{ObjectiveGoal::Seek::enemies, ""});
    goal_known_ = true;
  }
  if (!goal_known_) {
    // The sentence read on the map's mission panel; else the objective icon the HUD shows.
    ObjectiveGoal goal = ObjectiveGoal::from_sentence(menus_.objective_sentence());
    if (goal.seek == ObjectiveGoal::Seek::unknown)
      goal = ObjectiveGoal::from_icon(image_sprite(world, "ObjectiveIcon"));
    goal_known_ = goal.seek != ObjectiveGoal::Seek::unknown;
    // Runs for an unknown goal too, and again each frame until the sentence or icon is recognised.
    pilot_.begin(goal);
  }
  command_ = pilot_.step(world);
  drag(world);
}

void Bot::drag(engine::World& world) {
  const engine::SceneObject* area = shown(world, LookDrag::area_name);
  const auto* button = area ? area->get_component<engine::UiButton>() : nullptr;
  const auto* ui = world.system<engine::UiSystem>();
  if (command_.look_turn && button && button->can_interact() && ui) {
    // The area comes before the turn, which scales by screen width and clamps to the edges: at
    // 1000 pixels wide, 10 degrees moves the finger 25 pixels.
    look_.set_area(button->rect(), {static_cast<float>(ui->width()), static_cast<float>(ui->height())});
    look_.turn(*command_.look_turn);
  } else {
    look_.lift();
  }
  // A press the area refused leaves nothing held.
  if (!look_.apply(world)) look_.reset();
}

void Bot::fill(engine::InputFrame& frame, std::int64_t /*frame_index*/) {
  if (command_.horizontal != 0.0f) frame.axes["Horizontal"] = command_.horizontal;
  if (command_.vertical != 0.0f) frame.axes["Vertical"] = command_.vertical;
  if (command_.fire) frame.buttons_held.insert("Fire1");
  if (command_.turn_around) frame.buttons_held.insert("Fire2");
  look_.fill(frame);
}

}  // namespace fivezones::bot
