#pragma once

namespace engine {
class Collider;
class Component;
}  // namespace engine

namespace fivezones {

// Whether a trigger contact reaching `pickup` comes from the player and may take it: the body is
// tagged "Player" (exactly) and neither the pickup nor the body has been removed in this frame
// (removal waits for the frame's end, so both can still be reported).
bool IsPlayerContact(const engine::Component& pickup, const engine::Collider& other);

}  // namespace fivezones
