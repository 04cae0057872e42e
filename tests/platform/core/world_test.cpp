#include "platform/core/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine/recorder.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class WorldLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    Recorder::journal()->clear();
    content.scene("Two", R"({"objects": [
      {"name": "A", "components": [{"type": "Recorder", "_label": "a"}]},
      {"name": "B", "components": [{"type": "Recorder", "_label": "b"}],
       "children": [{"name": "C", "components": [{"type": "Recorder", "_label": "c"}]}]}]})");
    world = content.make_world();
  }

  Recorder::Journal& journal() { return *Recorder::journal(); }
  Recorder* recorder(const char* name) { return world->find_object(name)->get_component<Recorder>(); }

  TestContent content;
  std::unique_ptr<engine::World> world;
};

TEST_F(WorldLifecycle, LoadedSceneCreatesAllThenStartsAllBeforeAnyUpdate) {
  world->load_scene("Two");
  world->tick();  // the load happens at the end of this frame
  EXPECT_THAT(journal(), ElementsAre("a.create", "b.create", "c.create", "a.enable", "b.enable", "c.enable"));
  journal().clear();
  world->tick();
  EXPECT_THAT(journal(), ElementsAre("a.start", "b.start", "c.start", "a.update", "b.update", "c.update",
                                     "a.late", "b.late", "c.late"));
  EXPECT_EQ(world->active_scene_name(), "Two");
}

TEST_F(WorldLifecycle, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
  world->load_scene("Two");
  world->run_frames(2);
  for (auto* r : {recorder("B"), recorder("C")})
    r->record_updates = false;
  bool added = false;
  recorder("A")->on_update_action = [&](Recorder& self) {
    if (added) return;
    added = true;
    // The label is set after add_component returns, so create and enable still say "r".
    self.object().add_component<Recorder>()->label = "new";
  };
  recorder("A")->record_updates = false;
  journal().clear();
  world->tick();
  EXPECT_THAT(journal(), ElementsAre("r.create", "r.enable", "a.late", "b.late", "c.late"));
  journal().clear();
  world->tick();
  EXPECT_THAT(journal(), ElementsAre("new.start", "new.update", "a.late", "b.late", "c.late", "new.late"));
}

TEST_F(WorldLifecycle, DestroyDuringUpdateTakesEffectAtFrameEndWithDisableBeforeDestroy) {
  world->load_scene("Two");
  world->run_frames(2);
  engine::Ref<Recorder> b = recorder("B");
  engine::Ref<engine::SceneObject> c_object = world->find_object("C");
  recorder("A")->on_update_action = [&](Recorder&) {
    if (!b) return;
    Recorder* raw = b.get();
    world->destroy(&raw->object());
    // Refs read empty at once, while the memory stays valid until the frame ends.
    EXPECT_FALSE(b);
    EXPECT_FALSE(c_object);
    EXPECT_EQ(raw->label, "b");
  };
  journal().clear();
  world->tick();
  // B and its child get no update or late update once destroyed; their disables precede destroys.
  EXPECT_THAT(journal(),
              ElementsAre("a.update", "a.late", "b.disable", "c.disable", "b.destroy", "c.destroy"));
  EXPECT_EQ(world->find_object("B"), nullptr);
  EXPECT_EQ(world->find_object("C"), nullptr);
  journal().clear();
  world->tick();
  EXPECT_THAT(journal(), ElementsAre("a.update", "a.late"));
}

TEST_F(WorldLifecycle, InactiveObjectGetsNoUpdateAndReenableDoesNotStartAgain) {
  world->load_scene("Two");
  world->run_frames(2);
  journal().clear();
  world->find_object("B")->set_active(false);
  EXPECT_THAT(journal(), ElementsAre("b.disable", "c.disable"));
  journal().clear();
  world->tick();
  EXPECT_THAT(journal(), ElementsAre("a.update", "a.late"));
  journal().clear();
  // Objects inactive in the hierarchy are not found by name.
  EXPECT_EQ(world->find_object("C"), nullptr);
  for (const auto& o : world->objects()) {
    if (o->name() == "B") o->set_active(true);
  }
  world->tick();
  EXPECT_THAT(journal(), ElementsAre("b.enable", "c.enable", "a.update", "b.update", "c.update", "a.late",
                                     "b.late", "c.late"));
}

TEST_F(WorldLifecycle, DisabledComponentSkipsHooksAndResumesWithoutStart) {
  world->load_scene("Two");
  world->run_frames(2);
  journal().clear();
  recorder("A")->set_enabled(false);
  world->tick();
  recorder("A")->set_enabled(true);
  EXPECT_THAT(journal(), ElementsAre("a.disable", "b.update", "c.update", "b.late", "c.late", "a.enable"));
}

TEST(WorldStart, InactiveObjectStartsWhenFirstActivated) {
  Recorder::journal()->clear();
  TestContent content;
  content.scene("Hidden", R"({"objects": [
    {"name": "Panel", "active": false, "components": [{"type": "Recorder", "_label": "p"}]}]})");
  auto world = content.make_world();
  world->load_scene("Hidden");
  world->run_frames(3);
  EXPECT_THAT(*Recorder::journal(), ElementsAre("p.create"));
  Recorder::journal()->clear();
  world->objects().front()->set_active(true);
  world->tick();
  EXPECT_THAT(*Recorder::journal(), ElementsAre("p.enable", "p.start", "p.update", "p.late"));
}

TEST(WorldStart, StartsRunInCreationOrderAcrossCodeAndContent) {
  Recorder::journal()->clear();
  TestContent content;
  auto world = content.make_world();
  std::vector<std::string> labels;
  for (const char* label : {"x", "y", "z"}) {
    auto* r = world->create_object(label).add_component<Recorder>();
    r->label = label;
    r->record_updates = false;
  }
  Recorder::journal()->clear();
  world->tick();
  EXPECT_THAT(*Recorder::journal(),
              ElementsAre("x.start", "y.start", "z.start", "x.late", "y.late", "z.late"));
}

TEST(WorldDestroy, ComponentAloneIsRemovedWhileObjectStays) {
  Recorder::journal()->clear();
  TestContent content;
  auto world = content.make_world();
  engine::SceneObject& o = world->create_object("Holder");
  auto* keep = o.add_component<Recorder>();
  keep->label = "keep";
  auto* drop = o.add_component<Recorder>();
  drop->label = "drop";
  world->tick();
  Recorder::journal()->clear();
  world->destroy(drop);
  EXPECT_EQ(o.get_components<Recorder>().size(), 1u);
  world->tick();
  EXPECT_THAT(*Recorder::journal(), ElementsAre("keep.update", "keep.late", "drop.disable", "drop.destroy"));
  EXPECT_EQ(o.components().size(), 1u);
}

TEST(WorldDestroy, DestroyInsideOnDestroyCascadesInTheSameFrame) {
  Recorder::journal()->clear();
  TestContent content;
  auto world = content.make_world();
  struct Chain : engine::Component {
    engine::Ref<engine::SceneObject> next;
    void on_destroy() override {
      if (next) world().destroy(next.get());
    }
  };
  engine::SceneObject& second = world->create_object("Second");
  second.add_component<Recorder>()->label = "second";
  engine::SceneObject& first = world->create_object("First");
  first.add_component<Chain>()->next = &second;
  world->tick();
  Recorder::journal()->clear();
  world->destroy(&first);
  world->tick();
  EXPECT_THAT(*Recorder::journal(),
              ElementsAre("second.update", "second.late", "second.disable", "second.destroy"));
  EXPECT_TRUE(world->objects().empty());
}

TEST(WorldDestroy, TheEndOfTheWorldDisablesAndDestroysEveryComponent) {
  Recorder::journal()->clear();
  TestContent content;
  auto world = content.make_world();
  engine::SceneObject& parent = world->create_object("Parent");
  parent.add_component<Recorder>()->label = "parent";
  world->create_object("Child", &parent).add_component<Recorder>()->label = "child";
  auto* idle = world->create_object("Idle").add_component<Recorder>();
  idle->label = "idle";
  idle->set_enabled(false);
  world->tick();
  Recorder::journal()->clear();
  world.reset();
  // Something outside the world (a static event, a service) hears from every component it gave
  // itself to: on_disable for the enabled ones, on_destroy for all.
  EXPECT_THAT(*Recorder::journal(), ElementsAre("parent.disable", "child.disable", "parent.destroy",
                                                "child.destroy", "idle.destroy"));
}

TEST(WorldFind, FindsActiveObjectsByNameTagAndType) {
  TestContent content;
  auto world = content.make_world();
  engine::SceneObject& hidden = world->create_object("Target");
  hidden.set_tag("Enemy");
  hidden.add_component<Recorder>();
  hidden.set_active(false);
  engine::SceneObject& shown = world->create_object("Target");
  shown.set_tag("Enemy");
  auto* r = shown.add_component<Recorder>();
  EXPECT_EQ(world->find_object("Target"), &shown);
  EXPECT_EQ(world->find_first<Recorder>(), r);
  EXPECT_EQ(world->find_objects_with_tag("Enemy").size(), 1u);
  r->set_enabled(false);
  EXPECT_EQ(world->find_first<Recorder>(), nullptr);
  EXPECT_EQ(world->find_object("Nobody"), nullptr);
}

}  // namespace
}  // namespace fivezones::testing
