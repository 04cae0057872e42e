/*
 * Checks what a stickman shows for its weapon: one model, the matching arm pose, and the flash and
 * shells while firing. Load builds the stickman from the game's template, either as the player's,
 * whose view follows the GameModel weapon event, or as another's, which changes only when
 * SetWeapon is called. The tests then switch weapons or firing and compare short text summaries
 * made from the active flags of the scene objects.
 */
#include "gameplay/weapons/stickman_weapons_view.h"

#include <gtest/gtest.h>

#include <string>

#include "model/game_model.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

constexpr const char* kWeaponNames[] = {"Pistol1", "Pistol2", "MachineGun", "Sniper",
                                        "Shotgun", "Ak47",    "Uzi",        "M16"};
constexpr const char* kPoseNames[] = {"ArmsNoWeapon", "ArmsRifle", "ArmsMachineGun", "ArmsPistol"};

// The shared stickman of the game's content, optionally as the player's.
class WeaponsViewTest : public testing::GameFixture {
 protected:
  // Overrides only _isPlayer on the template, so everything else tested is the game's own content.
  // The closing tick gives the view its first frame before a test touches it.
  void Load(bool is_player) {
    const std::string scene = std::string(R"({"objects": [{"template": "Game/Stickman", "components": [
      {"type": "StickmanWeaponsView", "_isPlayer": )") +
                              (is_player ? "true" : "false") + "}]}]}";
    ASSERT_TRUE(world().load_objects(scene, "stickman"));
    ASSERT_EQ(world().content_error_count(), 0);
    stickman = world().find_object("Stickman");
    view = stickman->get_component<StickmanWeaponsView>();
    world().tick();
  }
  bool ModelShown(const std::string& weapon) const {
    return stickman->find_child("Weapons/" + weapon + "/Model")->active_self();
  }
  bool PoseShown(const std::string& pose) const {
    return stickman->find_child("Arms/" + pose + "/Pose")->active_self();
  }
  // The one weapon model and arm pose on show; "" for none, "several" when more than one.
  std::string Shown(const auto& names, bool (WeaponsViewTest::*shown)(const std::string&) const) const {
    std::string found;
    for (const char* name : names) {
      // A second match turns the result into "several", and it stays that way: with Uzi and M16
      // both on, the loop yields "Uzi" and then "several", which equals no expected name.
      if ((this->*shown)(name)) found = found.empty() ? name : "several";
    }
    return found;
  }
  std::string ShownWeapon() const { return Shown(kWeaponNames, &WeaponsViewTest::ModelShown); }
  std::string ShownPose() const { return Shown(kPoseNames, &WeaponsViewTest::PoseShown); }
  bool Flashing(const std::string& weapon) const {
    return stickman->find_child("Weapons/" + weapon + "/Model/Flash")->active_self();
  }
  bool Shelling(const std::string& weapon) const {
    return stickman->find_child("Weapons/" + weapon + "/Model/Shells")
        ->get_component<engine::ParticleSystem>()
        ->emission_enabled();
  }
  // The weapons whose flash or shells are on.
  std::string Firing() const {
    std::string on;
    for (const char* name : kWeaponNames) {
      // Either effect is enough to list a weapon, so one that lost its flash but still throws
      // shells is caught. Two such weapons read as "Uzi,M16", in the order of kWeaponNames.
      if (Flashing(name) || Shelling(name)) on += std::string(on.empty() ? "" : ",") + name;
    }
    return on;
  }

  engine::SceneObject* stickman = nullptr;
  StickmanWeaponsView* view = nullptr;
};

TEST_F(WeaponsViewTest, EachWeaponShowsExactlyItsModelAndArmPose) {
  struct Case {
    WeaponType weapon;
    const char* model;
    const char* pose;
  };
  const Case cases[] = {
      {WeaponType::None, "", "ArmsNoWeapon"},
      {WeaponType::Pistol1, "Pistol1", "ArmsPistol"},
      {WeaponType::Pistol2, "Pistol2", "ArmsPistol"},
      {WeaponType::MachineGun, "MachineGun", "ArmsMachineGun"},
      {WeaponType::Sniper, "Sniper", "ArmsRifle"},
      {WeaponType::Shotgun, "Shotgun", "ArmsRifle"},
      {WeaponType::Ak47, "Ak47", "ArmsMachineGun"},
      {WeaponType::Uzi, "Uzi", "ArmsMachineGun"},
      {WeaponType::M16, "M16", "ArmsMachineGun"},
  };
  // A weapon type added to the game without a row here changes one size and stops the test.
  ASSERT_EQ(std::size(cases), std::size(kAllWeaponTypes));
  Load(false);
  // Content defaults agree with an unarmed stickman.
  EXPECT_EQ(ShownWeapon(), "");
  EXPECT_EQ(ShownPose(), "ArmsNoWeapon");
  // Every switch from every other weapon, so nothing of the previous one stays on.
  for (const Case& from : cases) {
    for (const Case& to : cases) {
      view->SetWeapon(from.weapon);
      view->SetWeapon(to.weapon);
      EXPECT_EQ(ShownWeapon(), to.model)
          << engine::enum_name(from.weapon) << " -> " << engine::enum_name(to.weapon);
      EXPECT_EQ(ShownPose(), to.pose)
          << engine::enum_name(from.weapon) << " -> " << engine::enum_name(to.weapon);
    }
  }
}

TEST_F(WeaponsViewTest, PlayerViewStartsUnarmedAndFollowsWeaponChangesOnlyWhileEnabled) {
  Load(true);
  EXPECT_EQ(ShownWeapon(), "");
  EXPECT_EQ(ShownPose(), "ArmsNoWeapon");
  GameModel::EquipWeapon(WeaponType::Shotgun);
  EXPECT_EQ(ShownWeapon(), "Shotgun");
  EXPECT_EQ(ShownPose(), "ArmsRifle");
  view->set_enabled(false);
  GameModel::EquipWeapon(WeaponType::Uzi);
  EXPECT_EQ(ShownWeapon(), "Shotgun");
  view->set_enabled(true);
  // The view is compared only after this second equip, so the test demands nothing of what
  // enabling alone shows.
  GameModel::EquipWeapon(WeaponType::Uzi);
  EXPECT_EQ(ShownWeapon(), "Uzi");
  // Disabling and enabling again must leave a single subscription; a doubled one would handle each
  // change twice.
  EXPECT_EQ(GameModel::WeaponChanged.Count(view, "SetWeapon"), 1u);
}

TEST_F(WeaponsViewTest, NonPlayerViewIgnoresWeaponChanges) {
  Load(false);
  view->SetWeapon(WeaponType::M16);
  GameModel::EquipWeapon(WeaponType::Pistol1);
  EXPECT_EQ(ShownWeapon(), "M16");
  // Counts the subscribers of any owner: a view that isn't the player's must not register at all,
  // rather than register and ignore the event.
  EXPECT_EQ(GameModel::WeaponChanged.Count(), 0u);
}

TEST_F(WeaponsViewTest, FiringEffectsSwitchPerWeapon) {
  Load(false);
  EXPECT_EQ(Firing(), "");
  // No weapon is held here. The summaries read each object's own flag, so the effects can be
  // checked while their models stay hidden.
  view->SetWeaponFiring(true, WeaponType::Ak47);
  EXPECT_EQ(Firing(), "Ak47");
  EXPECT_TRUE(Flashing("Ak47"));
  EXPECT_TRUE(Shelling("Ak47"));
  // The Ak47 was never told to stop, so starting another weapon has to put out the effects of the
  // previous one.
  view->SetWeaponFiring(true, WeaponType::Pistol2);
  EXPECT_EQ(Firing(), "Pistol2");
  view->SetWeaponFiring(false, WeaponType::Pistol2);
  EXPECT_EQ(Firing(), "");
  view->SetWeaponFiring(false, WeaponType::Pistol2);  // switching off again is harmless
  view->SetWeaponFiring(true, WeaponType::None);      // no effect for None
  EXPECT_EQ(Firing(), "");
}

TEST_F(WeaponsViewTest, FiringRequestIsDroppedWhilePaused) {
  Load(false);
  view->SetWeaponFiring(true, WeaponType::Uzi);
  // A time scale of 0 is the pause. Requests to stop and to start are both dropped then, so the
  // Uzi stays lit until a request arrives after time runs again.
  world().time().set_time_scale(0.0f);
  view->SetWeaponFiring(false, WeaponType::Uzi);
  EXPECT_EQ(Firing(), "Uzi");
  view->SetWeaponFiring(true, WeaponType::M16);
  EXPECT_EQ(Firing(), "Uzi");
  world().time().set_time_scale(1.0f);
  view->SetWeaponFiring(true, WeaponType::M16);
  EXPECT_EQ(Firing(), "M16");
}

}  // namespace
}  // namespace fivezones
