#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace fivezones {

// Answers every enemy kill with a floating text at this object's position: good kill, and while
// kills keep coming during a text, a chain of good, double, triple, triple and mega kill, one text
// after another as each removes itself (the text templates time themselves out).
class GameTextsEffects : public engine::Component {
 public:
  // Subscribes OnKillEvent to GameModel.EnemyKilled; on_disable removes it.
  void on_enable() override;
  void on_disable() override;
  // The K key runs one kill (texts only, no counter changes); a queued chain shows its next text
  // once the one on screen has gone.
  void on_update() override;

  // One kill: a text at once when none is on screen and no chain runs, otherwise queued.
  void OnKillEvent();
  // Creates the text of the current step (none past mega kill) and advances or ends the chain.
  void ShowNextKillText();

 private:
  // Seconds since the last kill. Reset at every kill and never advanced, so every kill during a text
  // is queued; the queue test below keeps the window a designer could open by advancing it.
  float timeSinceKill = 0.0f;
  // Kills queued for the running chain; 0 when none runs.
  int pendingKills = 0;
  // The text created last; reads empty once it has removed itself.
  engine::Ref<engine::SceneObject> currentText;
  // Step of the next text: 0 good, 1 double, 2 and 3 triple, 4 mega, 5 and above nothing.
  int textIndex = 0;
};

}  // namespace fivezones
