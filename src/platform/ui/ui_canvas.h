#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace engine {

// The root of a group of widgets drawn together (content type "Canvas"). On the screen by default; a
// world-space canvas is drawn inside the world, seen through the camera on `world_camera`'s object.
// Headless both are state that a window front end draws from.
//
// Canvases of a higher "sort_order" are drawn over those of a lower one and take touches first (a
// consent screen over the menu); among equals, later objects are over earlier ones.
//
// Content: "world_space" (bool), "world_camera" (object path of the object carrying the camera),
// "sort_order" (int, 0 by default).
class UiCanvas : public Component {
 public:
  void describe(Fields& f) override;

  bool world_space() const { return world_space_; }
  void set_world_space(bool world_space) { world_space_ = world_space; }
  // The object whose camera draws a world-space canvas; null for none (or once it is destroyed).
  SceneObject* world_camera() const { return world_camera_.get(); }
  void set_world_camera(SceneObject* camera);
  int sort_order() const { return sort_order_; }
  void set_sort_order(int order) { sort_order_ = order; }

  // The sort order of the nearest enabled canvas on the object or above it; 0 with none.
  static int sort_order_of(const SceneObject& object);

 private:
  bool world_space_ = false;
  Ref<SceneObject> world_camera_;
  int sort_order_ = 0;
};

}  // namespace engine
