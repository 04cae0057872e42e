/*
 * Pins the order in which a world calls component hooks, and what its destroy, load and find calls
 * do. Recorder components append lines such as "a.update" to one static journal; a test drives the
 * world with tick() and then compares the journal with an expected sequence. The journal outlives
 * the worlds, so tests that read it clear it first, and often again after setup to drop lines they
 * do not check. Destruction and scene loads asked for during a frame land at its end, so many
 * tests look both before and after a tick.
 */
#include "platform/core/world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "platform/input/input_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/engine/recorder.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Gives its tests a world that knows the scene "Two" but has not loaded it: objects A and B side
// by side, with C as a child of B. Their recorders are labelled a, b and c.
class WorldLifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    // The journal is static, so lines left by an earlier test would otherwise show up in this one.
    Recorder::journal()->clear();
    content.scene("Two", R"({"objects": [
      {"name": "A", "components": [{"type": "Recorder", "_label": "a"}]},
      {"name": "B", "components": [{"type": "Recorder", "_label": "b"}],
       "children": [{"name": "C", "components": [{"type": "Recorder", "_label": "c"}]}]}]})");
    world = content.make_world();
  }

  Recorder::Journal& journal() { return *Recorder::journal(); }
  // Works for objects active in the hierarchy only: the lookup returns null for others, and the
  // result is used without a check.
  Recorder* recorder(const char* name) { return world->find_object(name)->get_component<Recorder>(); }

  // Members are destroyed in reverse order, so the world goes before the content it was made from.
  TestContent content;
  std::unique_ptr<engine::World> world;
};

TEST_F(WorldLifecycle, LoadedSceneCreatesAllThenStartsAllBeforeAnyUpdate) {
  world->load_scene("Two");
  world->tick();  // the load happens at the end of this frame
  // Creation and enabling already ran in the loading frame, in two full passes over the scene;
  // starts wait for the next frame.
  EXPECT_THAT(journal(), ElementsAre("a.create", "b.create", "c.create", "a.enable", "b.enable", "c.enable"));
  journal().clear();
  world->tick();
  EXPECT_THAT(journal(), ElementsAre("a.start", "b.start", "c.start", "a.update", "b.update", "c.update",
                                     "a.late", "b.late", "c.late"));
  EXPECT_EQ(world->active_scene_name(), "Two");
}

TEST_F(WorldLifecycle, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
  world->load_scene("Two");
  // The first frame loads the scene and the second runs the starts, so later journals hold
  // neither.
  world->run_frames(2);
  // Silences the update lines of B and C; their late updates are still noted.
  for (auto* r : {recorder("B"), recorder("C")})
    r->record_updates = false;
  bool added = false;
  recorder("A")->on_update_action = [&](Recorder& self) {
    // The action runs on each update of A, so without this guard the second tick would add another
    // component.
    if (added) return;
    added = true;
    // The label is set after add_component returns, so create and enable still say "r".
    self.object().add_component<Recorder>()->label = "new";
  };
  // Only stops the journal line; the update action still runs, as the new component's lines below
  // show.
  recorder("A")->record_updates = false;
  journal().clear();
  world->tick();
  // Create and enable run inside add_component, during the update. The newcomer gets no start,
  // update or late update in this frame.
  EXPECT_THAT(journal(), ElementsAre("r.create", "r.enable", "a.late", "b.late", "c.late"));
  journal().clear();
  world->tick();
  // The newcomer starts before its first update, and its late update comes after those of the
  // older components.
  EXPECT_THAT(journal(), ElementsAre("new.start", "new.update", "a.late", "b.late", "c.late", "new.late"));
}

TEST_F(WorldLifecycle, DestroyDuringUpdateTakesEffectAtFrameEndWithDisableBeforeDestroy) {
  world->load_scene("Two");
  world->run_frames(2);
  engine::Ref<Recorder> b = recorder("B");
  engine::Ref<engine::SceneObject> c_object = world->find_object("C");
  recorder("A")->on_update_action = [&](Recorder&) {
    // On the second tick B is gone and the handle is empty, so the action has nothing left to
    // destroy.
    if (!b) return;
    // The raw pointer is taken before the destroy call, because the handle gives nothing back
    // afterwards.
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
  // Takes effect inside the call, not at the frame end: the parent is disabled first, then its
  // child, although only B was named.
  world->find_object("B")->set_active(false);
  EXPECT_THAT(journal(), ElementsAre("b.disable", "c.disable"));
  journal().clear();
  world->tick();
  EXPECT_THAT(journal(), ElementsAre("a.update", "a.late"));
  journal().clear();
  // Objects inactive in the hierarchy are not found by name.
  EXPECT_EQ(world->find_object("C"), nullptr);
  // B is inactive and so cannot be found by name; the full object list still holds it.
  for (const auto& o : world->objects()) {
    if (o->name() == "B") o->set_active(true);
  }
  // The enables were written by set_active before this tick. No start lines follow, since both
  // components have already started once.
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
  // Disabling and enabling write their lines at once, so "a.disable" precedes the frame and
  // "a.enable" follows it. No "a.start" appears.
  EXPECT_THAT(journal(), ElementsAre("a.disable", "b.update", "c.update", "b.late", "c.late", "a.enable"));
}

TEST(WorldStart, InactiveObjectStartsWhenFirstActivated) {
  Recorder::journal()->clear();
  TestContent content;
  content.scene("Hidden", R"({"objects": [
    {"name": "Panel", "active": false, "components": [{"type": "Recorder", "_label": "p"}]}]})");
  auto world = content.make_world();
  world->load_scene("Hidden");
  // One frame loads the scene and two more pass with the panel hidden, to show that waiting does
  // not bring on the enable or the start.
  world->run_frames(3);
  // Creation does not depend on being active; enabling and starting do.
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
  // Drops the create and enable lines, which still carry the default label because labels are set
  // after add_component returns.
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
  // Destroys one component by pointer; its object and the other recorder stay.
  world->destroy(drop);
  // The typed lookup leaves out the destroyed component at once, before the frame has ended.
  EXPECT_EQ(o.get_components<Recorder>().size(), 1u);
  world->tick();
  // "drop" gets no update in its last frame, and its disable and destroy come after the late
  // updates.
  EXPECT_THAT(*Recorder::journal(), ElementsAre("keep.update", "keep.late", "drop.disable", "drop.destroy"));
  EXPECT_EQ(o.components().size(), 1u);
}

TEST(WorldDestroy, DestroyInsideOnDestroyCascadesInTheSameFrame) {
  Recorder::journal()->clear();
  TestContent content;
  auto world = content.make_world();
  // Destroys the object it points at when it is destroyed itself, so one destruction asks for
  // another while the frame end is being processed.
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
  // "second" was not yet destroyed during the frame, so it gets its update and late update. Its
  // destruction is asked for at the frame end and still completes in that frame, leaving the world
  // empty.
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
  // A component that is already disabled must not get a second on_disable when the world ends,
  // only on_destroy.
  idle->set_enabled(false);
  world->tick();
  Recorder::journal()->clear();
  // Ends the world directly, with no tick in between, so the hooks below come from its destructor.
  world.reset();
  // Something outside the world (a static event, a service) hears from every component it gave
  // itself to: on_disable for the enabled ones, on_destroy for all.
  EXPECT_THAT(*Recorder::journal(), ElementsAre("parent.disable", "child.disable", "parent.destroy",
                                                "child.destroy", "idle.destroy"));
}

// Far deeper than a thread's stack could hold a recursive walk of.
TEST(WorldDestroy, DeepChainsAreDestroyedAndEndedWithoutRecursion) {
  constexpr int deep = 200000;
  Recorder::journal()->clear();
  TestContent content;
  auto world = content.make_world();
  std::vector<engine::SceneObject*> roots;
  std::vector<engine::SceneObject*> leaves;
  // Builds two chains of equal depth: the first is removed by destroy(), the second lives until
  // the world ends. Only the leaf of each has a recorder, so its lines prove that the walk reached
  // the bottom.
  for (const char* label : {"destroyed", "ended"}) {
    engine::SceneObject* o = &world->create_object("Root");
    roots.push_back(o);
    for (int i = 1; i < deep; ++i)
      o = &world->create_object("Link", o);
    auto* r = o->add_component<Recorder>();
    r->label = label;
    r->record_updates = false;
    leaves.push_back(o);
  }
  world->tick();
  Recorder::journal()->clear();
  world->destroy(roots[0]);
  // Destroying the root marks the whole chain at once, down to the leaf, before any frame end.
  EXPECT_TRUE(leaves[0]->is_destroyed());
  world->tick();
  // One chain of 200000 objects, its root included, is released and the other is left.
  EXPECT_EQ(world->objects().size(), static_cast<std::size_t>(deep));
  world.reset();
  // The late update of the surviving leaf comes first, in the same frame that disables and
  // destroys the other leaf at its end.
  EXPECT_THAT(*Recorder::journal(), ElementsAre("ended.late", "destroyed.disable", "destroyed.destroy",
                                                "ended.disable", "ended.destroy"));
}

// How a new object comes to hang under a parent that was destroyed earlier in the frame.
struct LateChildCase {
  const char* name;
  // Returns the object now under `parent` (destroyed already); `parent_ref` reads empty.
  std::function<engine::SceneObject*(engine::World&, engine::SceneObject& parent)> attach;
  // The hooks in the frame after: the late child's components get theirs at its end. An object
  // "Loose", left alone in the first two, notes its late update.
  std::vector<std::string> hooks;
  // Names of the objects still in the world after that frame.
  std::vector<std::string> survivors;
};

const LateChildCase late_child_cases[] = {
    {"create_object",
     [](engine::World& w, engine::SceneObject& parent) {
       // A component added under a destroyed parent gets no create or enable, and so is owed no
       // disable or destroy: "child" appears nowhere in the expected hooks.
       engine::SceneObject& child = w.create_object("Child", &parent);
       child.add_component<Recorder>()->label = "child";
       return &child;
     },
     {"loose.late"},
     {"Loose"}},
    {"instantiate",
     [](engine::World& w, engine::SceneObject& parent) {
       // The template brings a child of its own, so the destroyed state has to reach two levels
       // down: neither "fx" nor "spark" writes a line.
       return w.instantiate("Fx", engine::Vec3(1, 2, 3), engine::Quat(1, 0, 0, 0), &parent);
     },
     {"loose.late"},
     {"Loose"}},
    {"set_parent",
     [](engine::World& w, engine::SceneObject& parent) {
       // This object has lived through a frame and its recorder is enabled, so it is owed a
       // disable and a destroy. It loses its late update, as it counts as destroyed from the
       // moment it is moved.
       engine::SceneObject* loose = w.find_object("Loose");
       loose->set_parent(&parent);
       return loose;
     },
     {"loose.disable", "loose.destroy"},
     {}},
};

class WorldLateChild : public ::testing::TestWithParam<LateChildCase> {};

// An object put under a dying parent goes with it, like any child: it reads as gone at once, its
// components get what they are owed once, and nothing is left pointing at the released parent.
TEST_P(WorldLateChild, GoesWithTheDestroyedParentAtTheFrameEnd) {
  Recorder::journal()->clear();
  TestContent content;
  content.template_file("Fx", R"({"name": "Fx", "components": [{"type": "Recorder", "_label": "fx"}],
    "children": [{"name": "Spark", "components": [{"type": "Recorder", "_label": "spark"}]}]})");
  auto world = content.make_world();
  engine::SceneObject& parent = world->create_object("Parent");
  auto* loose = world->create_object("Loose").add_component<Recorder>();
  loose->label = "loose";
  loose->record_updates = false;
  // Runs the start of "loose" now, so that the frame under test holds none.
  world->tick();
  Recorder::journal()->clear();

  world->destroy(&parent);
  engine::SceneObject* child = GetParam().attach(*world, parent);
  ASSERT_NE(child, nullptr);
  const engine::Ref<engine::SceneObject> child_ref = child;
  // The object was never passed to destroy(); it reads as gone purely because of its parent.
  EXPECT_FALSE(child_ref);
  EXPECT_TRUE(child->is_destroyed());
  // The parent's memory is still valid until the frame ends, so the child's path can be built
  // through it. The first 7 characters are "Parent/".
  EXPECT_EQ(child->path().substr(0, 7), "Parent/");
  EXPECT_EQ(world->find_object(child->name()), nullptr);
  world->tick();
  // Compares the full sequence, so a hook that is missing, repeated or out of order fails here.
  EXPECT_EQ(*Recorder::journal(), GetParam().hooks);
  std::vector<std::string> survivors;
  for (const auto& o : world->objects())
    survivors.push_back(o->name());
  EXPECT_EQ(survivors, GetParam().survivors);
}

// The case names serve as test name suffixes unchanged, which works because they hold only letters
// and underscores.
INSTANTIATE_TEST_SUITE_P(World, WorldLateChild, ::testing::ValuesIn(late_child_cases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(WorldDestroy, ChildMadeInItsDyingParentsOnDestroyGoesWithIt) {
  Recorder::journal()->clear();
  TestContent content;
  auto world = content.make_world();
  // Creates a child under its own object from on_destroy, when that object is already being taken
  // down.
  struct Spawner : engine::Component {
    // Points at a handle owned by the test, so the result can be read after this component is
    // gone.
    engine::Ref<engine::SceneObject>* spawned = nullptr;
    void on_destroy() override {
      engine::SceneObject& child = world().create_object("Spawned", &object());
      child.add_component<Recorder>()->label = "spawned";
      *spawned = &child;
      EXPECT_TRUE(child.is_destroyed());
      EXPECT_EQ(child.path(), "Dying/Spawned");
    }
  };
  engine::Ref<engine::SceneObject> spawned;
  engine::SceneObject& dying = world->create_object("Dying");
  dying.add_component<Spawner>()->spawned = &spawned;
  world->tick();
  world->destroy(&dying);
  world->tick();
  EXPECT_FALSE(spawned);
  // The spawned recorder was made destroyed, so not even its create hook ran.
  EXPECT_TRUE(Recorder::journal()->empty());
  EXPECT_TRUE(world->objects().empty());
}

// One way of destroying the same parent and child with two calls that overlap in what they cover.
struct DestroyOrderCase {
  const char* name;
  std::function<void(engine::World&, engine::SceneObject& parent, engine::SceneObject& child)> destroy;
};

const DestroyOrderCase destroy_order_cases[] = {
    {"child then parent",
     [](engine::World& w, engine::SceneObject& parent, engine::SceneObject& child) {
       w.destroy(&child);
       w.destroy(&parent);
     }},
    {"parent then child",
     [](engine::World& w, engine::SceneObject& parent, engine::SceneObject& child) {
       w.destroy(&parent);
       w.destroy(&child);
     }},
    {"child's component then parent",
     [](engine::World& w, engine::SceneObject& parent, engine::SceneObject& child) {
       // The component is destroyed by itself and then again through its object's parent; it must
       // still get its hooks once.
       w.destroy(child.get_component<Recorder>());
       w.destroy(&parent);
     }},
    {"parent's component then parent",
     [](engine::World& w, engine::SceneObject& parent, engine::SceneObject&) {
       // Here the second call covers a component that the first has already marked, on the same
       // object.
       w.destroy(parent.get_component<Recorder>());
       w.destroy(&parent);
     }},
};

class WorldDestroyOrder : public ::testing::TestWithParam<DestroyOrderCase> {};

TEST_P(WorldDestroyOrder, EveryComponentIsDisabledAndDestroyedOnce) {
  Recorder::journal()->clear();
  TestContent content;
  auto world = content.make_world();
  engine::SceneObject& parent = world->create_object("Parent");
  parent.add_component<Recorder>()->label = "parent";
  engine::SceneObject& child = world->create_object("Child", &parent);
  child.add_component<Recorder>()->label = "child";
  for (auto* r : world->find_all<Recorder>())
    r->record_updates = false;
  // Gets the starts out of the way; both recorders are then enabled and owed one disable and one
  // destroy.
  world->tick();
  Recorder::journal()->clear();
  GetParam().destroy(*world, parent, child);
  world->tick();
  std::vector<std::string> hooks = *Recorder::journal();
  // The order of the hooks depends on the case, so it is sorted away. Repeats survive sorting, so
  // a hook called twice still fails.
  std::sort(hooks.begin(), hooks.end());
  EXPECT_THAT(hooks, ElementsAre("child.destroy", "child.disable", "parent.destroy", "parent.disable"));
  EXPECT_TRUE(world->objects().empty());
}

INSTANTIATE_TEST_SUITE_P(World, WorldDestroyOrder, ::testing::ValuesIn(destroy_order_cases),
                         [](const auto& test) {
                           // GoogleTest accepts only letters, digits and underscores here, so
                           // "child's component then parent" becomes
                           // "child_s_component_then_parent".
                           std::string name = test.param.name;
                           for (char& ch : name) {
                             if (ch == ' ' || ch == '\'') ch = '_';
                           }
                           return name;
                         });

// Makes an object of its own from on_destroy, once, or on every destroy when `forever`.
struct Respawner : engine::Component {
  bool forever = false;
  // Shared by all instances, so a spawned respawner sees the count of the one that made it. Tests
  // reset it before use.
  static inline int destroys = 0;
  void on_destroy() override {
    ++destroys;
    Recorder::journal()->push_back("respawner.destroy");
    // Without `forever`, the first destroy brings the count to 1 and spawns; the spawned one
    // brings it to 2 and stops here.
    if (!forever && destroys > 1) return;
    engine::SceneObject& spawned = world().create_object("Spawned");
    // The recorder is added before the respawner, so "spawned.destroy" comes ahead of the next
    // "respawner.destroy".
    spawned.add_component<Recorder>()->label = "spawned";
    spawned.add_component<Respawner>()->forever = forever;
  }
};

TEST(WorldSceneLoad, ObjectSpawnedWhileTheOldSceneUnloadsGoesWithIt) {
  Recorder::journal()->clear();
  Respawner::destroys = 0;
  TestContent content;
  content.scene("Next", R"({"objects": [{"name": "Fresh"}]})");
  auto world = content.make_world();
  world->create_object("Old").add_component<Respawner>();
  world->tick();
  world->load_scene("Next");
  world->tick();
  // The old object's destroy spawns a new one, whose recorder is created and enabled as usual and
  // then disabled and destroyed with the old scene. The spawned respawner writes the last line and
  // spawns nothing.
  EXPECT_THAT(*Recorder::journal(), ElementsAre("respawner.destroy", "r.create", "r.enable",
                                                "spawned.disable", "spawned.destroy", "respawner.destroy"));
  ASSERT_EQ(world->objects().size(), 1u);
  // The spawned object must not slip into the new scene, where only the content's own object
  // belongs.
  EXPECT_EQ(world->objects().front()->name(), "Fresh");
}

TEST(WorldDestroy, ObjectSpawnedWhileTheWorldEndsGetsItsHooksToo) {
  Recorder::journal()->clear();
  Respawner::destroys = 0;
  TestContent content;
  auto world = content.make_world();
  world->create_object("Old").add_component<Respawner>();
  world->tick();
  // The same chain as in a scene load, but started by the world's destructor: an object made
  // during the teardown is torn down as well.
  world.reset();
  EXPECT_THAT(*Recorder::journal(), ElementsAre("respawner.destroy", "r.create", "r.enable",
                                                "spawned.disable", "spawned.destroy", "respawner.destroy"));
}

TEST(WorldDestroy, EndingStopsObjectsThatRespawnForever) {
  Recorder::journal()->clear();
  Respawner::destroys = 0;
  TestContent content;
  auto world = content.make_world();
  world->create_object("Old").add_component<Respawner>()->forever = true;
  // Captures from just before the end of the world, where the message is expected once however
  // many rounds were run.
  engine::LogCapture log;
  world.reset();
  EXPECT_EQ(log.count("kept making objects from on_destroy"), 1) << log.text();
  // Each round's newcomers get their hooks; the last round's are made destroyed and get none.
  EXPECT_EQ(Respawner::destroys, std::count(Recorder::journal()->begin(), Recorder::journal()->end(),
                                            std::string("spawned.destroy")) +
                                     1);
}

// Writes "input" into the journal when the world samples it.
struct JournalInput : engine::InputSource {
  // Leaves the frame untouched; only the moment of the call matters.
  void fill(engine::InputFrame&, std::int64_t) override { Recorder::journal()->push_back("input"); }
};

// A recorder that also notes trigger contacts; on its second update it schedules a call, destroys
// another object and asks for a scene load, all of which land later in the same frame.
struct FrameProbe : Recorder {
  void on_trigger_enter(engine::Collider&) override { journal()->push_back(label + ".enter"); }
  void on_trigger_stay(engine::Collider&) override { journal()->push_back(label + ".stay"); }
};

TEST(WorldFrame, RunsEveryStepInTheDocumentedOrder) {
  Recorder::journal()->clear();
  TestContent content;
  content.scene("Next",
                R"({"objects": [{"name": "N", "components": [{"type": "Recorder", "_label": "next"}]}]})");
  auto world = content.make_world();
  JournalInput input;
  world->set_input_source(&input);
  engine::SceneObject& zone = world->create_object("Zone");
  // The ball is created at the same default place as this zone, so the two overlap from the first
  // physics step.
  zone.add_component<engine::BoxCollider>()->set_trigger(true);
  auto* probe = zone.add_component<FrameProbe>();
  probe->label = "zone";
  probe->record_physics = true;
  engine::SceneObject& ball = world->create_object("Ball");
  ball.add_component<engine::SphereCollider>();
  // Without gravity the ball stays inside the zone, so the second frame reports a stay.
  ball.add_component<engine::Rigidbody>()->set_use_gravity(false);
  engine::SceneObject& doomed = world->create_object("Doomed");
  doomed.add_component<Recorder>()->label = "doomed";
  probe->on_update_action = [&](Recorder& self) {
    // Acts in the second frame only, after the first has shown the plain order.
    if (self.world().time().frame_count() != 2) return;
    // A delay of zero still does not run the call on the spot: it lands after the updates and
    // before the late updates of this frame.
    self.invoke("call", 0.0f, [] { Recorder::journal()->push_back("zone.invoke"); });
    // The zone updates before "doomed", so "doomed" loses both its update and its late update in
    // this frame.
    self.world().destroy(&doomed);
    self.world().load_scene("Next");
  };
  // Drops the create and enable lines written while the objects were set up.
  Recorder::journal()->clear();
  for (int frame = 0; frame < 3; ++frame)
    world->tick(0.02f);  // one physics step a frame
  EXPECT_THAT(
      *Recorder::journal(),
      ElementsAreArray<std::string>(
          {// 1: input; 2: starts; 3: a physics step, then its trigger contacts; 4: updates;
           // 6: late updates.
           "input", "zone.start", "doomed.start", "zone.physics", "zone.enter", "zone.update",
           "doomed.update", "zone.late", "doomed.late",
           // The same with a stay, and no more update for what the zone destroyed; 5: the call
           // the update scheduled; 7: destruction;
           // 8: the scene load, which ends the old scene and creates the new.
           "input", "zone.physics", "zone.stay", "zone.update", "zone.invoke", "zone.late", "doomed.disable",
           "doomed.destroy", "zone.disable", "zone.destroy", "next.create", "next.enable",
           // The loaded scene starts before it updates.
           "input", "next.start", "next.update", "next.late"}));
}

TEST(WorldFind, FindsActiveObjectsByNameTagAndType) {
  TestContent content;
  auto world = content.make_world();
  engine::SceneObject& hidden = world->create_object("Target");
  hidden.set_tag("Enemy");
  hidden.add_component<Recorder>();
  // The hidden object was made first and shares its name, tag and component type with the other,
  // so a search that ignored the active state would return it.
  hidden.set_active(false);
  engine::SceneObject& shown = world->create_object("Target");
  shown.set_tag("Enemy");
  auto* r = shown.add_component<Recorder>();
  EXPECT_EQ(world->find_object("Target"), &shown);
  EXPECT_EQ(world->find_first<Recorder>(), r);
  EXPECT_EQ(world->find_objects_with_tag("Enemy").size(), 1u);
  // A disabled component is skipped as well, even though its object is still active.
  r->set_enabled(false);
  EXPECT_EQ(world->find_first<Recorder>(), nullptr);
  EXPECT_EQ(world->find_object("Nobody"), nullptr);
}

}  // namespace
}  // namespace fivezones::testing
