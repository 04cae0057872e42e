#include "gameplay/hud/game_texts_effects.h"

#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace fivezones {
namespace {

constexpr const char* kOnKillEvent = "OnKillEvent";
// A kill this long after the previous one, with a text still on screen, would be ignored.
constexpr float kQueueWindow = 3.0f;
constexpr int kLastTextIndex = 4;

}  // namespace

void GameTextsEffects::on_enable() {
  GameModel::EnemyKilled.Subscribe(this, kOnKillEvent, [this] { OnKillEvent(); });
}

void GameTextsEffects::on_disable() {
  GameModel::EnemyKilled.Unsubscribe(this, kOnKillEvent);
}

void GameTextsEffects::on_update() {
  // A developer shortcut kept in every build: the texts only, no kill is counted.
  if (world().input().get_key_down("K")) OnKillEvent();
  if (pendingKills > 0 && !currentText) ShowNextKillText();
}

void GameTextsEffects::OnKillEvent() {
  if (!currentText && pendingKills == 0) {
    textIndex = 0;
    ShowNextKillText();
  } else if (timeSinceKill < kQueueWindow) {
    pendingKills += 1;
  }
  timeSinceKill = 0.0f;
}

void GameTextsEffects::ShowNextKillText() {
  const engine::Vec3 at = transform().position();
  engine::SceneObject* text = nullptr;
  switch (textIndex) {
    case 0:
      text = SpawnFactory::SpawnGoodKillText(at);
      break;
    case 1:
      text = SpawnFactory::SpawnDoubleKillText(at);
      break;
    // Two steps of triple kill before the mega kill.
    case 2:
    case 3:
      text = SpawnFactory::SpawnTripleKillText(at);
      break;
    case kLastTextIndex:
      text = SpawnFactory::SpawnMegaKillText(at);
      break;
    default:
      break;
  }
  // Past mega kill nothing is created and the last text stays the one waited for; so does a text
  // whose template is missing (the factory has logged it), so the chain still moves on.
  if (text) currentText = text;
  if (textIndex < pendingKills) {
    textIndex += 1;
  } else {
    pendingKills = 0;
    textIndex = 0;
  }
}

}  // namespace fivezones
