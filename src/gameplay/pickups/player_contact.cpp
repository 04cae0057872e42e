/*
 * Filters pickup trigger contacts: both removal checks run before the tag is compared, so a body
 * already removed never counts, even one tagged "Player".
 */
#include "gameplay/pickups/player_contact.h"

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/physics/collider.h"

namespace fivezones {

bool IsPlayerContact(const engine::Component& pickup, const engine::Collider& other) {
  if (pickup.is_destroyed() || pickup.object().is_destroyed()) return false;
  if (other.is_destroyed() || other.object().is_destroyed()) return false;
  return other.object().compare_tag("Player");
}

}  // namespace fivezones
