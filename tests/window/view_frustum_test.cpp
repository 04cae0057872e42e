#include "platform/window/view_frustum.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace {

glm::mat4 Box(const glm::vec3& at, float size) {
  return glm::scale(glm::translate(glm::mat4(1.0f), at), glm::vec3(size));
}

// Looking along +Z from the origin, 60 degrees high on 16:9, from 0.3 to 100 m: a shape is left out
// only when wholly outside; one across an edge or a plane stays.
TEST(ViewFrustum, LeavesOutOnlyWhatLiesWhollyOutside) {
  const glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
  const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9.0f, 0.3f, 100.0f);
  const engine::ViewFrustum frustum(projection * view);
  struct Case {
    glm::vec3 at;
    float size;
    bool seen;
    const char* where;
  };
  const Case cases[] = {
      {{0.0f, 0.0f, 10.0f}, 1.0f, true, "ahead"},
      {{0.0f, 0.0f, -10.0f}, 1.0f, false, "behind"},
      {{0.0f, 0.0f, 120.0f}, 1.0f, false, "past the far plane"},
      {{0.0f, 0.0f, 100.9f}, 2.0f, true, "across the far plane"},
      {{30.0f, 0.0f, 10.0f}, 1.0f, false, "far to the right"},
      {{-30.0f, 0.0f, 10.0f}, 1.0f, false, "far to the left"},
      {{0.0f, 20.0f, 10.0f}, 1.0f, false, "far above"},
      {{0.0f, -20.0f, 10.0f}, 1.0f, false, "far below"},
      {{11.4f, 0.0f, 10.0f}, 2.0f, true, "across the right edge, its centre outside"},
      {{0.0f, 0.0f, 0.0f}, 400.0f, true, "round the camera (a ground)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(frustum.may_see(Box(c.at, c.size)), c.seen) << c.where;
}

}  // namespace
