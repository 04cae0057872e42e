#pragma once

#include <memory>
#include <string>

#include "platform/core/world.h"
#include "platform/ui/ui_scroll_view.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {

// A world of its own showing the scene "List": six buttons "Row0".."Row5", each an image 100 pixels
// high, stacked from y 100 at rest in the content of a scroll view "List" whose viewport
// [100, 100, 200, 200] shows two of them. The content is 600 high in a 200 viewport, so it may move
// 400 pixels up and no further.
struct ScrollListWorld {
  explicit ScrollListWorld(const std::string& json = scene()) {
    content.scene("List", json);
    world = content.make_world();
    world->load_scene("List");
    world->tick();
    list = world->find_object("List")->get_component<engine::UiScrollView>();
  }

  static std::string scene() {
    std::string rows;
    for (int i = 0; i < 6; ++i) {
      const std::string rect = "[100, " + std::to_string(100 + 100 * i) + ", 200, 100]";
      rows += std::string(i > 0 ? ", " : "") + R"({"name": "Row)" + std::to_string(i) +
              R"(", "components": [{"type": "Image", "rect": )" + rect + R"(}, {"type": "Button", "rect": )" +
              rect + "}]}";
    }
    return R"({"objects": [{"name": "List", "components": [{"type": "ScrollView", "content": "./Content",
      "rect": [100, 100, 200, 200], "content_size": [200, 600], "viewport_size": [200, 200]}],
      "children": [{"name": "Content", "children": [)" +
           rows + "]}]}]}";
  }

  TestContent content;
  std::unique_ptr<engine::World> world;
  engine::UiScrollView* list = nullptr;
};

}  // namespace fivezones::testing
