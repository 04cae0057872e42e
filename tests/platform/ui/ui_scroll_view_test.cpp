// A scroll view moves its content: the items below it are touched where the content stands, only
// inside the viewport, and scrolling stops at the content's ends.
#include "platform/ui/ui_scroll_view.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_driver.h"
#include "support/engine/scroll_list_world.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::Vec2;

class ScrollList : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(list, nullptr);
    list->on_value_changed().add_listener([this](Vec2) { ++changes; });
  }
  engine::UiButton& Row(int i) {
    return *world->find_object("Row" + std::to_string(i))->get_component<engine::UiButton>();
  }
  // The name of the row a touch at a point lands on; empty for none.
  std::string RowAt(Vec2 point) {
    const engine::UiSelectable* hit = engine::ui::widget_at(*world, point);
    return hit ? hit->object().name() : "";
  }

  ScrollListWorld shown;
  engine::World* world = shown.world.get();
  engine::UiScrollView* list = shown.list;
  int changes = 0;
};

// Scrolling goes as far as the content outgrows the viewport (400 pixels) and no further, at either
// end; the position says where between the ends the view is.
TEST_F(ScrollList, ScrollingStopsAtBothEndsOfTheContent) {
  struct Case {
    float first;
    float then;
    float offset;
    float normalized;
  };
  const Case cases[] = {
      {-150, 0, -150, 0.625f}, {-400, 0, -400, 0},       {-1000, 0, -400, 0},
      {50, 0, 0, 1},           {-400, 100, -300, 0.25f}, {-1000, -10, -400, 0},
  };
  for (const Case& c : cases) {
    list->scroll_to({0, 1});
    list->scroll_by({0, c.first});
    list->scroll_by({0, c.then});
    EXPECT_FLOAT_EQ(list->content_offset().y, c.offset) << c.first << " then " << c.then;
    EXPECT_FLOAT_EQ(list->normalized_position().y, c.normalized) << c.first << " then " << c.then;
    // The content is no wider than the viewport: it never moves sideways.
    EXPECT_FLOAT_EQ(list->content_offset().x, 0.0f);
  }
  list->scroll_to({0, 1});
  changes = 0;
  list->scroll_by({0, 50});
  list->scroll_by({30, 0});
  EXPECT_EQ(changes, 0) << "a scroll that moves nothing says nothing";
  list->scroll_by({0, -500});
  list->scroll_by({0, -500});
  EXPECT_EQ(changes, 1);
}

TEST_F(ScrollList, ContentThatFitsTheViewportDoesNotScroll) {
  list->set_content_size({200, 150});
  list->scroll_by({0, -100});
  EXPECT_FLOAT_EQ(list->content_offset().y, 0.0f);
  EXPECT_EQ(RowAt({200, 150}), "Row0");
}

// Content that code moved past an end (as an auto-scroll may) is not moved further out, and comes
// back in when scrolled the other way.
TEST_F(ScrollList, ContentMovedPastAnEndByCodeIsNotMovedFurtherOut) {
  struct Case {
    // World units up, past the bottom end (above 400) or the top end (below 0).
    float moved_up;
    float scroll;
    float offset;
  };
  const Case cases[] = {{450, -20, -450}, {450, 100, -350}, {-50, 20, 50}, {-50, -100, -50}};
  for (const Case& c : cases) {
    list->scroll_to({0, 1});
    list->content()->transform().translate({0, c.moved_up, 0});
    list->scroll_by({0, c.scroll});
    EXPECT_FLOAT_EQ(list->content_offset().y, c.offset) << c.moved_up << " then " << c.scroll;
    list->content()->transform().set_local_position({0, 0, 0});
  }
}

// A touch finds a row where the content has moved it, whether scrolled or moved by code through
// its transform (y up), and only inside the viewport (y 100 to 300): a row drawn in the cut-off part
// takes no touch, and one scrolled away leaves its place at rest.
TEST_F(ScrollList, TouchesLandWhereTheContentHasMovedTheRowsAndOnlyInsideTheViewport) {
  struct Case {
    float point_y;
    const char* row;
  };
  const Case at_rest[] = {{150, "Row0"}, {250, "Row1"}, {350, ""}, {90, ""}};
  for (const Case& c : at_rest)
    EXPECT_EQ(RowAt({200, c.point_y}), c.row) << "at rest, y " << c.point_y;

  // 120 pixels up: Row0 at -20..80, Row1 at 80..180, Row2 at 180..280, Row3 at 280..380.
  const Case moved[] = {{150, "Row1"}, {250, "Row2"}, {290, "Row3"}, {320, ""}, {60, ""}, {110, "Row1"}};
  for (const bool by_code : {false, true}) {
    list->scroll_to({0, 1});
    if (by_code) {
      list->content()->transform().translate({0, 120, 0});
    } else {
      list->scroll_by({0, -120});
    }
    for (const Case& c : moved)
      EXPECT_EQ(RowAt({200, c.point_y}), c.row)
          << (by_code ? "moved by code" : "scrolled") << ", y " << c.point_y;
  }
  int clicks = 0;
  Row(3).on_click().add_listener([&] { ++clicks; });
  EXPECT_FALSE(engine::ui::tap(*world, {200, 320}));
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(engine::ui::tap(*world, {200, 290}));
  EXPECT_EQ(clicks, 1);
}

// Revealing a row scrolls the least that shows it whole: down to a row below the viewport, up to
// one above it, not at all for one already in view.
TEST_F(ScrollList, RevealingARowScrollsJustEnoughToShowItWhole) {
  struct Case {
    int row;
    float from;
    float offset;
  };
  const Case cases[] = {{5, 0, -400},    {3, 0, -200},    {0, -400, 0},
                        {2, -150, -150}, {1, -150, -100}, {2, -50, -100}};
  for (const Case& c : cases) {
    list->scroll_to({0, 1});
    list->scroll_by({0, c.from});
    engine::UiScrollView::reveal(Row(c.row).object(), Row(c.row).rect());
    EXPECT_FLOAT_EQ(list->content_offset().y, c.offset) << "Row" << c.row << " from " << c.from;
  }
  // Something taller than the viewport shows its top.
  list->scroll_to({0, 1});
  engine::UiScrollView::reveal(Row(2).object(), {100, 300, 200, 300});
  EXPECT_FLOAT_EQ(list->content_offset().y, -200.0f);
}

// The scroll view under a point is the one whose viewport holds it, and only while it is shown.
TEST_F(ScrollList, TheWheelAndDragsFindTheScrollViewUnderThePoint) {
  EXPECT_EQ(engine::ui::scroll_view_at(*world, {200, 200}), list);
  EXPECT_EQ(engine::ui::scroll_view_at(*world, {200, 350}), nullptr);
  EXPECT_FALSE(engine::ui::scroll(*world, {200, 350}, {0, -100}));
  EXPECT_TRUE(engine::ui::scroll(*world, {200, 200}, {0, -100}));
  EXPECT_FLOAT_EQ(list->content_offset().y, -100.0f);
  world->find_object("List")->set_active(false);
  EXPECT_EQ(engine::ui::scroll_view_at(*world, {200, 200}), nullptr);
}

// A list opened part way down starts with its content moved there.
TEST(ScrollViewContent, OpensAtTheNormalisedPositionContentGives) {
  std::string scene = ScrollListWorld::scene();
  scene.replace(scene.find("\"rect\""), 0, "\"normalized_position\": [0, 0.25], ");
  const ScrollListWorld shown(scene);
  const auto* list = shown.list;
  EXPECT_FLOAT_EQ(list->content_offset().y, -300.0f);
  EXPECT_FLOAT_EQ(list->normalized_position().y, 0.25f);
}

}  // namespace
}  // namespace fivezones::testing
