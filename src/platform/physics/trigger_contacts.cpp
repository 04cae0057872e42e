#include "platform/physics/trigger_contacts.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

namespace engine {

void TriggerContacts::add(const Side& a, const Side& b) {
  if (a.id > b.id) {
    add(b, a);
    return;
  }
  current_.push_back(
      {(std::uint64_t{a.id} << 32) | b.id, a.collider, b.collider, a.id, b.id, a.carrier, b.carrier, false});
}

void TriggerContacts::deliver(World& world) {
  // Sorting the keys with their places moves far less than sorting the contacts; a pair listed
  // twice has the same key and the same sides, so which of them stays makes no difference.
  order_.clear();
  for (std::size_t i = 0; i < current_.size(); ++i)
    order_.emplace_back(current_[i].key, i);
  std::sort(order_.begin(), order_.end());
  sorted_.clear();
  for (const auto& [key, index] : order_) {
    if (sorted_.empty() || sorted_.back().key != key) sorted_.push_back(current_[index]);
  }
  current_.swap(sorted_);
  for (Contact& c : current_)
    c.enter = !std::binary_search(touching_.begin(), touching_.end(), c.key);
  touching_.clear();
  for (const Contact& c : current_)
    touching_.push_back(c.key);
  // Callbacks may add colliders, so the list is walked by index; nothing adds to it meanwhile.
  for (std::size_t i = 0; i < current_.size(); ++i) {
    send(world, current_[i], true);
    send(world, current_[i], false);
  }
}

Collider* TriggerContacts::live(const Ref<Collider>& collider, std::uint32_t id) {
  Collider* c = collider.get();
  return c && c->physics_id() == id ? c : nullptr;
}

void TriggerContacts::send(World& world, const Contact& c, bool a_hears) {
  const Ref<Collider>& target = a_hears ? c.a : c.b;
  const Ref<Collider>& other = a_hears ? c.b : c.a;
  const std::uint32_t target_id = a_hears ? c.id_a : c.id_b;
  const std::uint32_t other_id = a_hears ? c.id_b : c.id_a;
  const Ref<SceneObject>& carrier = a_hears ? c.carrier_a : c.carrier_b;
  auto deliver = [&](SceneObject& object, Collider& other_collider) {
    if (c.enter) {
      world.send_trigger_enter(object, other_collider);
    } else {
      world.send_trigger_stay(object, other_collider);
    }
  };
  Collider* target_collider = live(target, target_id);
  Collider* other_collider = live(other, other_id);
  if (!target_collider || !other_collider) return;
  deliver(target_collider->object(), *other_collider);
  // The first delivery's hooks may have destroyed or removed either side.
  other_collider = live(other, other_id);
  if (!live(target, target_id) || !other_collider) return;
  if (SceneObject* carrier_object = carrier.get()) deliver(*carrier_object, *other_collider);
}

}  // namespace engine
