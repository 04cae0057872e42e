#include "platform/core/scene_object.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::SceneObject;

// Counts its enables and disables, so a test can see that they stay paired and match the state.
struct Tracker : engine::Component {
  int enables = 0;
  int disables = 0;
  // Runs once, inside the first on_enable.
  std::function<void(Tracker&)> on_first_enable;
  void on_enable() override {
    ++enables;
    if (auto action = std::move(on_first_enable)) {
      on_first_enable = nullptr;
      action(*this);
    }
  }
  void on_disable() override { ++disables; }
};

// Every living object is active in the hierarchy exactly when it and its parents are, and every
// tracker has heard one on_enable more than on_disable exactly when it runs.
void expect_consistent(const engine::World& world) {
  for (const auto& o : world.objects()) {
    if (o->is_destroyed()) continue;
    const bool parent_active = o->parent() == nullptr || o->parent()->active_in_hierarchy();
    EXPECT_EQ(o->active_in_hierarchy(), o->active_self() && parent_active) << o->path();
    for (Tracker* t : o->get_components<Tracker>()) {
      EXPECT_EQ(t->enables - t->disables, t->is_active_and_enabled() ? 1 : 0) << o->path();
    }
  }
}

struct SiblingCase {
  const char* name;
  // Runs in the first child's on_enable while its parent becomes active.
  std::function<void(engine::World&, SceneObject& parent, SceneObject& self)> action;
};

const SiblingCase sibling_cases[] = {
    {"adds_siblings",
     [](engine::World& w, SceneObject& parent, SceneObject&) {
       // Enough to make the child list grow its storage.
       for (int i = 0; i < 16; ++i)
         w.create_object("New" + std::to_string(i), &parent).add_component<Tracker>();
     }},
    {"detaches_itself", [](engine::World&, SceneObject&, SceneObject& self) { self.set_parent(nullptr); }},
    {"moves_the_next_sibling_under_an_inactive_object",
     [](engine::World& w, SceneObject& parent, SceneObject&) {
       SceneObject& shelf = w.create_object("Shelf");
       shelf.set_active(false);
       parent.children()[1]->set_parent(&shelf);
     }},
    {"destroys_the_next_sibling",
     [](engine::World& w, SceneObject& parent, SceneObject&) { w.destroy(parent.children()[1]); }},
    {"deactivates_the_parent_again",
     [](engine::World&, SceneObject& parent, SceneObject&) { parent.set_active(false); }},
};

class SceneObjectSiblings : public ::testing::TestWithParam<SiblingCase> {};

TEST_P(SceneObjectSiblings, ActivationLeavesEveryObjectInTheRightStateWhenHooksChangeTheChildList) {
  TestContent content;
  auto world = content.make_world();
  SceneObject& parent = world->create_object("Parent");
  parent.set_active(false);
  for (const char* name : {"A", "B", "C", "D"})
    world->create_object(name, &parent).add_component<Tracker>();
  SceneObject& first = *parent.children()[0];
  first.get_component<Tracker>()->on_first_enable = [&](Tracker& self) {
    GetParam().action(*world, parent, self.object());
  };
  parent.set_active(true);
  expect_consistent(*world);
  world->tick();
  expect_consistent(*world);
}

INSTANTIATE_TEST_SUITE_P(SceneObject, SceneObjectSiblings, ::testing::ValuesIn(sibling_cases),
                         [](const auto& test) { return std::string(test.param.name); });

// Far deeper than a thread's stack could hold a recursive walk of.
constexpr int deep = 200000;

TEST(SceneObject, DeepChainActivatesFindsAndNamesWithoutRecursion) {
  TestContent content;
  auto world = content.make_world();
  SceneObject& root = world->create_object("n");
  SceneObject* leaf = &root;
  for (int i = 1; i < deep; ++i)
    leaf = &world->create_object("n", leaf);
  auto* tracker = leaf->add_component<Tracker>();
  root.set_active(false);
  EXPECT_FALSE(leaf->active_in_hierarchy());
  root.set_active(true);
  EXPECT_TRUE(leaf->active_in_hierarchy());
  EXPECT_EQ(tracker->enables, 2);
  EXPECT_EQ(tracker->disables, 1);
  EXPECT_EQ(root.get_component_in_children<Tracker>(), tracker);
  EXPECT_EQ(root.get_components_in_children<Tracker>().size(), 1u);
  const std::string path = leaf->path();
  EXPECT_EQ(path.size(), 2u * deep - 1);
  EXPECT_EQ(path.substr(0, 4), "n/n/");
}

}  // namespace
}  // namespace fivezones::testing
