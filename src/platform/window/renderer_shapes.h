#pragma once

#include <vector>

#include "platform/window/frame_contents.h"

namespace engine {

class Renderer;

// The shapes one renderer shows in world space (see FrameContents): its primitive, or its object's
// collider, or a unit box on its transform. A capsule becomes a cylinder between two spheres.
class RendererShapes {
 public:
  static void append(const Renderer& renderer, const Color& color, std::vector<FrameContents::Shape>& out);
};

}  // namespace engine
