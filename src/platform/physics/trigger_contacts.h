#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/base/ref.h"

namespace engine {

class Collider;
class SceneObject;
class World;

// The trigger pairs found touching at each physics step, turned into callbacks: enter at the first
// step of an overlap, stay at every later one, to both objects (and to the object of the Rigidbody
// that carries a collider, when that is another object). A pair that stops touching and touches again
// enters again.
class TriggerContacts {
 public:
  // Starts the list of this step's pairs.
  void begin_step() { current_.clear(); }
  // One side of a touching pair: `id` names the collider's current stay in the physics world (so a
  // collider removed and added again makes a new pair); `carrier` is the object of the Rigidbody
  // that carries it when that is another object, which hears its contacts too.
  struct Side {
    Collider* collider;
    std::uint32_t id;
    SceneObject* carrier;
  };
  // A pair touching at this step.
  void add(const Side& a, const Side& b);
  // Sends this step's callbacks. A side destroyed, disabled or removed by an earlier callback of the
  // step hears nothing more and is not reported to the other.
  void deliver(World& world);
  // Pairs touching at the last step.
  std::size_t size() const { return touching_.size(); }

 private:
  struct Contact {
    std::uint64_t key = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    std::uint32_t id_a = 0;
    std::uint32_t id_b = 0;
    Ref<SceneObject> carrier_a;
    Ref<SceneObject> carrier_b;
    bool enter = false;
  };

  // The side's collider, or null once it is destroyed or has left the physics world since the step.
  static Collider* live(const Ref<Collider>& collider, std::uint32_t id);
  static void send(World& world, const Contact& c, bool a_hears);

  std::vector<Contact> current_;
  // The keys of this step's pairs with their places in current_, and the pairs in key order; kept
  // to reuse their memory.
  std::vector<std::pair<std::uint64_t, std::size_t>> order_;
  std::vector<Contact> sorted_;
  // Keys of the pairs touching at the last step, sorted.
  std::vector<std::uint64_t> touching_;
};

}  // namespace engine
