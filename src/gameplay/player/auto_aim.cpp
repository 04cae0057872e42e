#include "gameplay/player/auto_aim.h"

#include "gameplay/enemies/enemy_base.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace fivezones {

EnemyBase* AutoAim::FindAimedEnemy(engine::World&, const engine::Transform&) { return nullptr; }

EnemyBase* AutoAim::FireTick(engine::World&, const engine::Transform&, float) { return nullptr; }

}  // namespace fivezones
