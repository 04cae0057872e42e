#include "platform/window/screen_mapping.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::ScreenMapping;
using engine::Vec2;

void ExpectPoint(Vec2 got, Vec2 wanted, const char* where) {
  EXPECT_NEAR(got.x, wanted.x, 1e-3f) << where;
  EXPECT_NEAR(got.y, wanted.y, 1e-3f) << where;
}

struct MappingCase {
  const char* what;
  int width;
  int height;
  ScreenMapping::Fit fit;
  Vec2 window_point;
  Vec2 virtual_point;
  bool on_screen;
};

// Corners and centres of windows of every shape: stretched, the whole window is the screen; letterboxed,
// the screen keeps its shape between bars that belong to no part of it.
TEST(ScreenMapping, WindowPointsMapToTheVirtualScreenAsItIsDrawn) {
  const auto stretch = ScreenMapping::Fit::stretch;
  const auto letterbox = ScreenMapping::Fit::letterbox;
  const MappingCase cases[] = {
      {"half size, top-left corner", 960, 540, stretch, {0, 0}, {0, 0}, true},
      {"half size, centre", 960, 540, stretch, {480, 270}, {960, 540}, true},
      {"half size, last pixel", 960, 540, stretch, {959.5f, 539.5f}, {1919, 1079}, true},
      {"half size, bottom-right edge", 960, 540, stretch, {960, 540}, {1920, 1080}, false},
      {"odd size, centre", 1001, 333, stretch, {500.5f, 166.5f}, {960, 540}, true},
      {"odd size, a third across", 1001, 333, stretch, {1001.0f / 3, 111}, {640, 360}, true},
      {"square, stretched", 1000, 1000, stretch, {250, 500}, {480, 540}, true},
      {"square, letterboxed centre", 1000, 1000, letterbox, {500, 500}, {960, 540}, true},
      {"square, top of the picture", 1000, 1000, letterbox, {0, 218.75f}, {0, 0}, true},
      {"square, on the top bar", 1000, 1000, letterbox, {500, 100}, {960, -228}, false},
      {"square, on the bottom bar", 1000, 1000, letterbox, {500, 900}, {960, 1308}, false},
      {"wide, on the left bar", 3000, 1080, letterbox, {100, 540}, {-440, 540}, false},
      {"wide, left edge of the picture", 3000, 1080, letterbox, {540, 0}, {0, 0}, true},
      {"wide, right bar", 3000, 1080, letterbox, {2500, 540}, {1960, 540}, false},
      {"the screen's own shape, letterboxed", 1280, 720, letterbox, {640, 180}, {960, 270}, true},
  };
  for (const MappingCase& c : cases) {
    const ScreenMapping mapping(c.width, c.height, c.fit);
    ExpectPoint(mapping.to_virtual(c.window_point), c.virtual_point, c.what);
    EXPECT_EQ(mapping.on_screen(c.window_point), c.on_screen) << c.what;
    ExpectPoint(mapping.to_window(c.virtual_point), c.window_point, c.what);
  }
}

// The bars are what is left of the window around the screen, equal on both sides.
TEST(ScreenMapping, LetterboxBarsShareWhatTheScreenLeaves) {
  const ScreenMapping tall(1000, 1000, ScreenMapping::Fit::letterbox);
  EXPECT_EQ(tall.viewport(), (engine::ScreenRect{0, 218.75f, 1000, 562.5f}));
  EXPECT_EQ(ScreenMapping(1280, 720, ScreenMapping::Fit::letterbox).viewport(),
            (engine::ScreenRect{0, 0, 1280, 720}));
  const ScreenMapping wide(3001, 1080, ScreenMapping::Fit::letterbox);
  EXPECT_EQ(wide.viewport(), (engine::ScreenRect{540.5f, 0, 1920, 1080}));
}

// A window minimised to nothing is still a screen of one pixel, never a division by zero.
TEST(ScreenMapping, AnEmptyWindowIsTakenAsOnePixel) {
  for (const auto fit : {ScreenMapping::Fit::stretch, ScreenMapping::Fit::letterbox}) {
    const ScreenMapping mapping(0, -5, fit);
    EXPECT_FALSE(mapping.viewport().empty());
    const Vec2 p = mapping.to_virtual({0.5f, 0.5f});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}

}  // namespace
