#include "platform/window/screenshot_writer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// OpenGL reads the bottom row first; an image file starts at the top. Each pixel grows to a square
// of the size factor.
TEST(ScreenshotWriter, ImagesAreTurnedTopRowFirstAndScaledByTheFactor) {
  // Two by two: bottom row red, green; top row blue, white.
  const std::vector<unsigned char> read = {255, 0, 0,   255, 0,   255, 0,   255,
                                           0,   0, 255, 255, 255, 255, 255, 255};
  const std::vector<unsigned char> same = engine::ScreenshotWriter::to_image(read, 2, 2, 1);
  const std::vector<unsigned char> top_first = {0,   0, 255, 255, 255, 255, 255, 255,
                                                255, 0, 0,   255, 0,   255, 0,   255};
  EXPECT_EQ(same, top_first);
  EXPECT_EQ(engine::ScreenshotWriter::to_image(read, 2, 2, 0), top_first) << "a factor below 1 is 1";

  const std::vector<unsigned char> doubled = engine::ScreenshotWriter::to_image(read, 2, 2, 2);
  ASSERT_EQ(doubled.size(), 4u * 4u * 4u);
  const auto pixel = [&](int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * 4 + static_cast<std::size_t>(x)) * 4;
    return std::vector<unsigned char>(doubled.begin() + static_cast<std::ptrdiff_t>(at),
                                      doubled.begin() + static_cast<std::ptrdiff_t>(at + 4));
  };
  EXPECT_EQ(pixel(1, 1), (std::vector<unsigned char>{0, 0, 255, 255})) << "blue fills the top-left square";
  EXPECT_EQ(pixel(2, 1), (std::vector<unsigned char>{255, 255, 255, 255}));
  EXPECT_EQ(pixel(0, 3), (std::vector<unsigned char>{255, 0, 0, 255})) << "red the bottom-left";
  EXPECT_EQ(pixel(3, 2), (std::vector<unsigned char>{0, 255, 0, 255}));
}

}  // namespace
