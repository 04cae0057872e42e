/*
 * Connects physics to the engine by registering its component types under fixed names and adding
 * the PhysicsWorld system to a world.
 */
#include "platform/physics/physics_components.h"

#include "platform/core/component_registry.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace engine {

void register_physics_components(ComponentRegistry& registry) {
  registry.add<BoxCollider>("BoxCollider");
  registry.add<SphereCollider>("SphereCollider");
  registry.add<CapsuleCollider>("CapsuleCollider");
  registry.add<Rigidbody>("Rigidbody");
  registry.add<CharacterBody>("CharacterBody");
}

// Call it before colliders are enabled: on_enable looks the system up once, and without it the
// collider stays out.
void install_physics(World& world) {
  world.add_system<PhysicsWorld>(world);
}

}  // namespace engine
