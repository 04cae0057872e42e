/*
 * Ties the physics component classes to their registered names, and gives a world its PhysicsWorld
 * system.
 */
#include "platform/physics_components.h"

#include "platform/box_collider.h"
#include "platform/capsule_collider.h"
#include "platform/character_body.h"
#include "platform/component_registry.h"
#include "platform/physics_world.h"
#include "platform/rigidbody.h"
#include "platform/sphere_collider.h"
#include "platform/world.h"

namespace engine {

void register_physics_components(ComponentRegistry& registry) {
  // Each string is the key its class is registered under, so renaming one changes what lookups by
  // name must ask for.
  registry.add<BoxCollider>("BoxCollider");
  registry.add<SphereCollider>("SphereCollider");
  registry.add<CapsuleCollider>("CapsuleCollider");
  registry.add<Rigidbody>("Rigidbody");
  registry.add<CharacterBody>("CharacterBody");
}

void install_physics(World& world) {
  world.add_system<PhysicsWorld>(world);
}

}  // namespace engine
