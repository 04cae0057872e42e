#pragma once

namespace engine {

class ComponentRegistry;
class World;

// Registers "BoxCollider", "SphereCollider", "CapsuleCollider", "Rigidbody" and "CharacterBody".
void register_physics_components(ComponentRegistry& registry);

// Gives the world its PhysicsWorld.
void install_physics(World& world);

}  // namespace engine
