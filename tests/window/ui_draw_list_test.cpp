#include "platform/window/ui_draw_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

#include "model/game_model.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_selection.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_toggle.h"
#include "platform/ui/world_text.h"
#include "support/engine/scroll_list_world.h"
#include "support/engine/test_world.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

using engine::ScreenRect;
using engine::UiDrawList;
using Item = UiDrawList::Item;

std::vector<const Item*> RectsAt(const UiDrawList& list, const ScreenRect& rect) {
  std::vector<const Item*> found;
  for (const Item& item : list.items)
    if (item.kind == UiDrawList::Kind::rect && item.rect == rect) found.push_back(&item);
  return found;
}
// The items point into the list: it must outlive them.
std::vector<const Item*> RectsAt(UiDrawList&& list, const ScreenRect& rect) = delete;

const Item* TextOf(const UiDrawList& list, const std::string& text) {
  const auto found = std::find_if(list.items.begin(), list.items.end(), [&](const Item& item) {
    return item.kind == UiDrawList::Kind::text && item.text == text;
  });
  return found == list.items.end() ? nullptr : &*found;
}

std::size_t IndexOf(const UiDrawList& list, const Item* item) {
  return static_cast<std::size_t>(item - list.items.data());
}

class UiDrawListTest : public GameFixture {
 protected:
  engine::SceneObject& Object(const char* name, engine::SceneObject* parent = nullptr) {
    return world().create_object(name, parent);
  }
  engine::UiImage* Image(engine::SceneObject& object, const engine::Color& color) {
    auto* image = object.add_component<engine::UiImage>();
    image->set_color(color);
    return image;
  }
  template <typename Widget>
  Widget* AddWidget(engine::SceneObject& object, const ScreenRect& rect) {
    auto* widget = object.add_component<Widget>();
    widget->set_rect(rect);
    return widget;
  }
  UiDrawList Gather() { return UiDrawList::gather(world()); }
};

// The map shows its zone arrows where their buttons sit, each captioned in its button.
TEST_F(UiDrawListTest, TheMapShowsItsArrowsWithTheirCaptions) {
  world().load_scene("Map");
  world().run_frames(3);
  ASSERT_EQ(world().content_error_count(), 0);
  const UiDrawList list = Gather();
  const ScreenRect next{1760, 480, 120, 120};
  ASSERT_EQ(RectsAt(list, next).size(), 1u) << "NextZone";
  EXPECT_EQ(RectsAt(list, {40, 480, 120, 120}).size(), 1u) << "PreviousZone";
  const Item* caption = TextOf(list, ">");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->rect, next);
  EXPECT_FLOAT_EQ(caption->font_size, 64.0f);
  EXPECT_FLOAT_EQ(caption->alignment.horizontal, 0.5f);
  EXPECT_GT(IndexOf(list, caption), IndexOf(list, RectsAt(list, next)[0])) << "a caption over its button";

  // The map's panel fades what it holds: the arrow and its caption, not the zone view beside it.
  world().find_object("MapUI")->get_component<engine::UiPanel>()->set_alpha(0.5f);
  const UiDrawList faded = Gather();
  ASSERT_EQ(RectsAt(faded, next).size(), 1u);
  EXPECT_FLOAT_EQ(RectsAt(faded, next)[0]->color.a, 0.5f);
  ASSERT_NE(TextOf(faded, ">"), nullptr);
  EXPECT_FLOAT_EQ(TextOf(faded, ">")->color.a, 0.5f);
  ASSERT_FALSE(RectsAt(faded, {220, 380, 160, 160}).empty()) << "Mission0_0";
  EXPECT_FLOAT_EQ(RectsAt(faded, {220, 380, 160, 160})[0]->color.a,
                  RectsAt(list, {220, 380, 160, 160})[0]->color.a);
}

// Alphas multiply down nested panels into images and labels; a subtree at alpha 0 shows nothing; a
// disabled image is not drawn; the fill cuts the image's width.
TEST_F(UiDrawListTest, NestedPanelsMultiplyTheirAlphas) {
  engine::SceneObject& outer = Object("Outer");
  auto* outer_panel = outer.add_component<engine::UiPanel>();
  engine::SceneObject& inner = Object("Inner", &outer);
  auto* inner_panel = inner.add_component<engine::UiPanel>();
  engine::SceneObject& button = Object("Button", &inner);
  auto* image = Image(button, {0.0f, 1.0f, 0.0f, 0.8f});
  image->set_fill_amount(0.25f);
  AddWidget<engine::UiButton>(button, {100, 200, 400, 50});
  auto* label = Object("Caption", &button).add_component<engine::UiLabel>();
  label->set_text("Go");
  label->set_color({1.0f, 0.0f, 0.0f, 0.5f});
  AddWidget<engine::UiButton>(Object("Bare"), {0, 0, 10, 10});

  outer_panel->set_alpha(0.5f);
  inner_panel->set_alpha(0.5f);
  UiDrawList list = Gather();
  ASSERT_EQ(list.items.size(), 2u) << "a widget without an image draws nothing";
  EXPECT_EQ(list.items[0].rect, (ScreenRect{100, 200, 100, 50}));
  EXPECT_FLOAT_EQ(list.items[0].color.a, 0.2f);
  EXPECT_FLOAT_EQ(list.items[0].color.g, 1.0f);
  EXPECT_FLOAT_EQ(list.items[1].color.a, 0.125f);
  EXPECT_EQ(list.items[1].rect, (ScreenRect{100, 200, 400, 50})) << "the label's box is its button's";

  inner_panel->set_alpha(0.0f);
  EXPECT_TRUE(Gather().items.empty());
  inner_panel->set_alpha(1.0f);
  image->set_enabled(false);
  list = Gather();
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].kind, UiDrawList::Kind::text);
}

// Parents before children, later siblings over earlier ones, whatever order the objects were made in.
TEST_F(UiDrawListTest, LaterSiblingsAndChildrenDrawOver) {
  engine::SceneObject& first = Object("First");
  engine::SceneObject& second = Object("Second");
  Image(second, {0.2f, 0, 0, 1})->set_rect({0, 0, 10, 10});
  Image(first, {0.1f, 0, 0, 1})->set_rect({0, 0, 10, 10});
  Image(Object("FirstChild", &first), {0.15f, 0, 0, 1})->set_rect({0, 0, 10, 10});
  const UiDrawList list = Gather();
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_FLOAT_EQ(list.items[0].color.r, 0.1f);
  EXPECT_FLOAT_EQ(list.items[1].color.r, 0.15f);
  EXPECT_FLOAT_EQ(list.items[2].color.r, 0.2f);
}

// Canvases draw by sort order, a subtree going with its nearest canvas; among equals in object order.
TEST_F(UiDrawListTest, CanvasesDrawBySortOrder) {
  const auto add = [&](const char* name, float red, engine::SceneObject* parent, int order) {
    engine::SceneObject& object = Object(name, parent);
    if (order >= 0) object.add_component<engine::UiCanvas>()->set_sort_order(order);
    Image(object, {red, 0, 0, 1})->set_rect({0, 0, 10, 10});
    return &object;
  };
  engine::SceneObject* consent = add("Consent", 0.5f, nullptr, 10);
  add("ConsentText", 0.6f, consent, -1);
  engine::SceneObject* menu = add("Menu", 0.1f, nullptr, -1);
  add("Popup", 0.9f, menu, 20);
  add("MenuButton", 0.2f, menu, -1);
  add("Hud", 0.3f, nullptr, 0);
  const UiDrawList list = Gather();
  std::vector<float> reds;
  for (const Item& item : list.items)
    reds.push_back(item.color.r);
  EXPECT_EQ(reds, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.5f, 0.6f, 0.9f}));
}

// A label without a rectangle of its own or above lays out across the whole screen; its own rect and
// wrapping are kept; an image with no rectangle anywhere is not drawn.
TEST_F(UiDrawListTest, LabelsWithoutARectangleTakeTheScreen) {
  auto* title = Object("Title").add_component<engine::UiLabel>();
  title->set_text("Paused");
  title->set_alignment("middle_center");
  auto* note = Object("Note").add_component<engine::UiLabel>();
  note->set_text("a note");
  note->set_rect({10, 20, 300, 40});
  note->set_wrap(false);
  Image(Object("Loose"), {1, 1, 1, 1});
  const UiDrawList list = Gather();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[0].rect, (ScreenRect{0, 0, 1920, 1080}));
  EXPECT_FLOAT_EQ(list.items[0].alignment.vertical, 0.5f);
  EXPECT_TRUE(list.items[0].wrap);
  EXPECT_EQ(list.items[1].rect, (ScreenRect{10, 20, 300, 40}));
  EXPECT_FALSE(list.items[1].wrap);
}

// Under a slider, "Fill" covers the value's share of the track from the left, "Handle" sits at the
// value, other images cover the whole track; a hidden fill area shows no fill.
TEST_F(UiDrawListTest, SlidersShowTrackFillAndHandleAtTheValue) {
  engine::SceneObject& bar = Object("Bar");
  auto* slider = AddWidget<engine::UiSlider>(bar, {100, 50, 400, 20});
  slider->set_range(0.0f, 2.0f);
  slider->set_value(0.5f);
  Image(Object("Background", &bar), {0.1f, 0, 0, 1});
  engine::SceneObject& area = Object("Fill Area", &bar);
  Image(Object("Fill", &area), {0.2f, 0, 0, 1});
  Image(Object("Handle", &bar), {0.3f, 0, 0, 1});
  UiDrawList list = Gather();
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].rect, (ScreenRect{100, 50, 400, 20}));
  EXPECT_EQ(list.items[1].rect, (ScreenRect{100, 50, 100, 20}));
  EXPECT_EQ(list.items[2].rect, (ScreenRect{190, 50, 20, 20}));

  area.set_active(false);
  list = Gather();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_FLOAT_EQ(list.items[1].color.r, 0.3f);
}

// A toggle shows its box, and its check mark inside it only while on.
TEST_F(UiDrawListTest, TogglesShowACheckMarkWhileOn) {
  auto* toggle = AddWidget<engine::UiToggle>(Object("Toggle"), {100, 100, 80, 80});
  EXPECT_EQ(Gather().items.size(), 1u);
  toggle->set_is_on(true);
  const UiDrawList list = Gather();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[1].rect, (ScreenRect{120, 120, 40, 40}));
}

// A held button is darker, a selected one slightly, one that takes no input is faded.
TEST_F(UiDrawListTest, ButtonsAreTintedByTheirState) {
  engine::SceneObject& object = Object("Button");
  Image(object, {1, 1, 1, 1});
  auto* button = AddWidget<engine::UiButton>(object, {0, 0, 100, 100});
  const auto shown = [&] { return Gather().items.at(0).color; };
  EXPECT_EQ(shown(), (engine::Color{1, 1, 1, 1}));
  ASSERT_TRUE(button->press_down());
  EXPECT_LT(shown().r, 0.9f);
  button->release();
  world().system<engine::UiSelection>()->set_selected(&object);
  const engine::Color selected = shown();
  EXPECT_LT(selected.r, 1.0f);
  EXPECT_GT(selected.r, 0.8f);
  button->set_interactable(false);
  EXPECT_FLOAT_EQ(shown().a, 0.5f);
}

// Under the mouse pointer a button shows as the selected one does; pressed, it shows pressed; a
// button switched off shows switched off.
TEST_F(UiDrawListTest, TheButtonUnderThePointerShowsAsSelected) {
  engine::SceneObject& object = Object("Button");
  Image(object, {1, 1, 1, 1});
  auto* button = AddWidget<engine::UiButton>(object, {0, 0, 100, 100});
  const auto shown = [&](const engine::SceneObject* hovered) {
    return UiDrawList::gather(world(), hovered).items.at(0).color;
  };
  EXPECT_EQ(shown(nullptr), (engine::Color{1, 1, 1, 1}));
  world().system<engine::UiSelection>()->set_selected(&object);
  const engine::Color selected = shown(nullptr);
  world().system<engine::UiSelection>()->set_selected(nullptr);
  EXPECT_EQ(shown(&object), selected);
  EXPECT_LT(shown(&object).r, 1.0f);
  ASSERT_TRUE(button->press_down());
  EXPECT_LT(shown(&object).r, selected.r) << "held shows darker than hovered";
  button->release();
  button->set_interactable(false);
  EXPECT_FLOAT_EQ(shown(&object).a, 0.5f);
}

// What lies below a scroll view carries its viewport as the cut; nested viewports cut to their overlap.
TEST_F(UiDrawListTest, ScrollViewsCutWhatLiesBelowThem) {
  engine::SceneObject& list_object = Object("List");
  list_object.add_component<engine::UiScrollView>()->set_rect({100, 100, 600, 300});
  engine::SceneObject& inner = Object("Inner", &list_object);
  inner.add_component<engine::UiScrollView>()->set_rect({400, 0, 600, 200});
  Image(Object("Item", &inner), {1, 1, 1, 1})->set_rect({0, 0, 2000, 2000});
  Image(Object("Outside"), {1, 1, 1, 1})->set_rect({0, 0, 10, 10});
  const UiDrawList list = Gather();
  ASSERT_EQ(list.items.size(), 2u);
  ASSERT_TRUE(list.items[0].clip.has_value());
  EXPECT_EQ(*list.items[0].clip, (ScreenRect{400, 100, 300, 100}));
  EXPECT_FALSE(list.items[1].clip.has_value());
}

// A scrolled list's rows are drawn where its content stands, each cut to the viewport; a label
// without a rect of its own lays out in its moved row, and one with a rect moves with the content.
TEST(UiDrawListScroll, RowsAreDrawnWhereTheContentStands) {
  ScrollListWorld shown;
  engine::World* world = shown.world.get();
  auto* list = shown.list;
  auto* row2 = world->find_object("Row2");
  world->create_object("Caption", row2).add_component<engine::UiLabel>()->set_text("2");
  auto* note = world->create_object("Note", row2).add_component<engine::UiLabel>();
  note->set_text("new");
  note->set_rect({250, 300, 50, 20});
  list->scroll_by({0, -150});
  const UiDrawList drawn = UiDrawList::gather(*world);
  const auto item = [&](const std::string& text, std::size_t nth) {
    std::size_t seen = 0;
    for (const auto& i : drawn.items)
      if (i.text == text && seen++ == nth) return i;
    ADD_FAILURE() << "no item " << nth << " \"" << text << "\"";
    return UiDrawList::Item{};
  };
  // The rows' images, in order: Row2 is the third.
  const UiDrawList::Item image = item("", 2);
  EXPECT_EQ(image.rect, (ScreenRect{100, 150, 200, 100}));
  ASSERT_TRUE(image.clip.has_value());
  EXPECT_EQ(*image.clip, (ScreenRect{100, 100, 200, 200}));
  EXPECT_EQ(item("2", 0).rect, (ScreenRect{100, 150, 200, 100}));
  EXPECT_EQ(item("new", 0).rect, (ScreenRect{250, 150, 50, 20}));
}

// The immediate-mode buttons of the last pass come last, each with its caption over it.
TEST_F(UiDrawListTest, ImmediateButtonsComeLastWithTheirCaptions) {
  Image(Object("Back"), {0, 0, 1, 1})->set_rect({0, 0, 1920, 1080});
  auto* gui = world().system<engine::ImmediateGui>();
  engine::SceneObject& owner = Object("Dev");
  auto* component = owner.add_component<engine::UiPanel>();
  gui->add_drawer(*component, [](engine::ImmediateGui& pass) {
    pass.set_color({1, 0, 0, 1});
    pass.button({10, 10, 200, 50}, "Reload");
  });
  world().tick();
  const UiDrawList list = Gather();
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[1].rect, (ScreenRect{10, 10, 200, 50}));
  EXPECT_EQ(list.items[1].color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(list.items[2].text, "Reload");
}

// A world text lands where the camera sees its object, as many pixels high as its line is metres
// tall at that distance; behind the camera it is not placed.
TEST_F(UiDrawListTest, WorldTextsArePlacedThroughTheCamera) {
  engine::SceneObject& object = Object("Kill");
  object.transform().set_position({0.0f, 0.0f, 10.0f});
  auto* text = object.add_component<engine::WorldText>();
  text->set_text("Good Kill!");
  text->set_font_size(40);
  text->set_character_size(0.05f);
  text->set_anchor("middle_center");
  const UiDrawList list = Gather();
  ASSERT_EQ(list.world_texts.size(), 1u);
  EXPECT_FLOAT_EQ(list.world_texts[0].height, 2.0f);

  // 90 degrees high: at 10 m the screen is 20 m tall, so 2 m are a tenth of 1080 pixels.
  const glm::mat4 camera = glm::perspectiveLH_NO(glm::radians(90.0f), 16.0f / 9.0f, 0.3f, 100.0f) *
                           glm::lookAtLH(glm::vec3(0.0f), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
  const auto placed = UiDrawList::place(list.world_texts[0], camera);
  ASSERT_TRUE(placed.has_value());
  EXPECT_NEAR(placed->rect.x, 960.0f, 1e-3f);
  EXPECT_NEAR(placed->rect.y, 540.0f, 1e-3f);
  EXPECT_NEAR(placed->font_size, 108.0f, 0.5f);
  EXPECT_EQ(placed->text, "Good Kill!");

  UiDrawList::WorldLabel behind = list.world_texts[0];
  behind.position.z = -10.0f;
  EXPECT_FALSE(UiDrawList::place(behind, camera).has_value());
}

// In a mission the HUD's fire button is drawn once a weapon is held, not before.
TEST_F(UiDrawListTest, TheMissionFireButtonShowsOnceAWeaponIsHeld) {
  world().load_scene("Survival");
  world().run_frames(3);
  ASSERT_EQ(world().content_error_count(), 0);
  const ScreenRect fire{1620, 700, 240, 240};
  const UiDrawList unarmed = Gather();
  EXPECT_TRUE(RectsAt(unarmed, fire).empty());
  GameModel::EquipWeapon(WeaponType::Shotgun);
  world().run_frames(1);
  const UiDrawList armed = Gather();
  EXPECT_EQ(RectsAt(armed, fire).size(), 1u);
}

// The hurt flash is the blood picture at full strength: drawn in the colour its sprite stands for,
// a red haze through which the play still shows, never a white sheet over it.
TEST_F(UiDrawListTest, TheHurtFlashIsARedHazeInBothHuds) {
  for (const char* scene : {"Survival", "GameLevels"}) {
    SCOPED_TRACE(scene);
    world().load_scene(scene);
    // Past the loading overlay's fade.
    world().run_frames(180);
    const ScreenRect screen{0, 0, 1920, 1080};
    const UiDrawList before = Gather();
    for (const Item* item : RectsAt(before, screen))
      EXPECT_EQ(item->color.a, 0.0f) << "no flash before a hit";
    GameModel::DamagePlayer(0.01f);
    world().run_frames(1);
    const UiDrawList list = Gather();
    const auto flash = RectsAt(list, screen);
    ASSERT_FALSE(flash.empty());
    const engine::Color color = flash.back()->color;
    EXPECT_GT(color.r, 2.0f * color.g);
    EXPECT_GT(color.r, 2.0f * color.b);
    EXPECT_GT(color.a, 0.2f);
    EXPECT_LT(color.a, 0.6f);
  }
}

// An image without a sprite, or whose sprite gives no colour, shows its own colour.
TEST_F(UiDrawListTest, AnImageIsTintedOnlyBySpritesThatGiveAColour) {
  const ScreenRect rect{10, 10, 50, 50};
  for (const char* sprite : {"", "ObjectiveIcons/CollectGold", "Effects/BloodScreen"}) {
    SCOPED_TRACE(sprite);
    engine::SceneObject& canvas = Object("Canvas");
    canvas.add_component<engine::UiCanvas>();
    engine::SceneObject& object = Object("Picture", &canvas);
    engine::UiImage* image = Image(object, engine::Color{0.5f, 1.0f, 1.0f, 1.0f});
    image->set_rect(rect);
    image->set_sprite(sprite);
    world().run_frames(1);
    const UiDrawList list = Gather();
    const auto found = RectsAt(list, rect);
    ASSERT_EQ(found.size(), 1u);
    const engine::Color expected =
        std::string(sprite) == "Effects/BloodScreen"
            ? engine::Color{0.5f * 176 / 255.0f, 16 / 255.0f, 16 / 255.0f, 102 / 255.0f}
            : engine::Color{0.5f, 1.0f, 1.0f, 1.0f};
    EXPECT_FLOAT_EQ(found[0]->color.r, expected.r);
    EXPECT_FLOAT_EQ(found[0]->color.g, expected.g);
    EXPECT_FLOAT_EQ(found[0]->color.a, expected.a);
    world().destroy(&canvas);
    world().run_frames(1);
  }
}

}  // namespace
}  // namespace fivezones::testing
