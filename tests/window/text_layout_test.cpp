#include "platform/window/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/window/font_face.h"
#include "platform/window/ui_renderer.h"

namespace {

using engine::FontFace;
using engine::ScreenRect;
using engine::TextLayout;

// The system's font, baked once for every case.
class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    face_ = new FontFace();  // NOLINT: kept for the whole suite
    face_->load(engine::UiRenderer::default_font);
  }
  static void TearDownTestSuite() {
    delete face_;
    face_ = nullptr;
  }
  void SetUp() override {
    if (!face_->loaded()) GTEST_SKIP() << "no font: " << face_->error();
  }

  static float Advance(const std::u32string& text, float size) {
    float width = 0.0f;
    for (const char32_t c : text)
      width += face_->glyph(c).advance * size / FontFace::bake_size;
    return width;
  }
  static TextLayout Lay(const std::string& text, const ScreenRect& box, const char* alignment = "upper_left",
                        bool wrap = true, float size = 32.0f) {
    const auto a = engine::TextAlignment::parse(alignment);
    EXPECT_TRUE(a.has_value()) << alignment;
    return TextLayout::lay_out(*face_, text, size, box, a.value_or(engine::TextAlignment{}), wrap);
  }

  static FontFace* face_;
};

FontFace* TextLayoutTest::face_ = nullptr;

// A line is as wide as its glyphs advance; a space advances but draws no quad.
TEST_F(TextLayoutTest, LinesAreAsWideAsTheirGlyphsAdvance) {
  const TextLayout layout = Lay("Hi you", {100, 50, 1000, 200});
  ASSERT_EQ(layout.lines.size(), 1u);
  EXPECT_NEAR(layout.lines[0].width, Advance(U"Hi you", 32.0f), 1e-3f);
  EXPECT_FLOAT_EQ(layout.lines[0].x, 100.0f);
  EXPECT_FLOAT_EQ(layout.lines[0].y, 50.0f);
  EXPECT_EQ(layout.quads.size(), 5u);
  EXPECT_GT(layout.quads[1].rect.x, layout.quads[0].rect.x);
  const float doubled = Lay("Hi you", {0, 0, 4000, 200}, "upper_left", true, 64.0f).lines[0].width;
  EXPECT_NEAR(doubled, 2.0f * layout.lines[0].width, 1e-3f);
  for (const TextLayout::Quad& q : layout.quads) {
    EXPECT_GE(q.rect.y, 50.0f - 1.0f);
    EXPECT_LE(q.rect.y + q.rect.height, 50.0f + layout.line_height + 1.0f);
  }
}

// Lines break at the last space that keeps them inside the box; a word wider than the box keeps a
// line of its own; a line feed always breaks; without wrapping only line feeds break.
TEST_F(TextLayoutTest, WrapsAtSpacesInsideTheBox) {
  const float box = Advance(U"one two", 32.0f) + 1.0f;
  TextLayout layout = Lay("one two three four", {0, 0, box, 500});
  ASSERT_EQ(layout.lines.size(), 3u);
  for (const ScreenRect& line : layout.lines)
    EXPECT_LE(line.width, box);
  EXPECT_NEAR(layout.lines[0].width, Advance(U"one two", 32.0f), 1e-3f);
  EXPECT_NEAR(layout.lines[1].y - layout.lines[0].y, layout.line_height, 1e-3f);

  layout = Lay("a unbreakablewordhere b", {0, 0, Advance(U"a b", 32.0f), 500});
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_GT(layout.lines[1].width, Advance(U"a b", 32.0f));

  EXPECT_EQ(Lay("Survived\n37.3", {0, 0, 1920, 500}).lines.size(), 2u);
  EXPECT_EQ(Lay("one two three four", {0, 0, box, 500}, "upper_left", false).lines.size(), 1u);
}

// Each line sits across the box by the horizontal alignment, the block down it by the vertical one;
// a box of no size places the text around its point.
TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
  const ScreenRect box{100, 100, 800, 400};
  struct Case {
    const char* alignment;
    float left_share;
    float top_share;
  };
  const Case cases[] = {{"upper_left", 0.0f, 0.0f},   {"upper_center", 0.5f, 0.0f},
                        {"middle_right", 1.0f, 0.5f}, {"middle_center", 0.5f, 0.5f},
                        {"lower_left", 0.0f, 1.0f},   {"lower_right", 1.0f, 1.0f}};
  for (const Case& c : cases) {
    const TextLayout layout = Lay("one\nthree", box, c.alignment);
    ASSERT_EQ(layout.lines.size(), 2u) << c.alignment;
    const float block = 2.0f * layout.line_height;
    for (const ScreenRect& line : layout.lines)
      EXPECT_NEAR(line.x, box.x + (box.width - line.width) * c.left_share, 1e-3f) << c.alignment;
    EXPECT_NEAR(layout.lines[0].y, box.y + (box.height - block) * c.top_share, 1e-3f) << c.alignment;
  }
  const TextLayout around = Lay("Go", {500, 300, 0, 0}, "middle_center");
  EXPECT_NEAR(around.lines[0].x + around.lines[0].width * 0.5f, 500.0f, 1e-3f);
  EXPECT_NEAR(around.lines[0].y + around.line_height * 0.5f, 300.0f, 1e-3f);
}

// Nothing to lay out gives nothing; a character the font lacks, and a broken byte, stand as '?'.
TEST_F(TextLayoutTest, EmptyTextAndMissingCharacters) {
  const TextLayout empty = Lay("", {0, 0, 100, 100});
  EXPECT_TRUE(empty.quads.empty());
  EXPECT_TRUE(empty.lines.empty());

  EXPECT_TRUE(face_->has_glyph(U'A'));
  EXPECT_TRUE(face_->has_glyph(U'\u00E9'));
  EXPECT_FALSE(face_->has_glyph(U'\u4E2D'));
  const float question = Lay("?", {0, 0, 1000, 100}).lines[0].width;
  EXPECT_NEAR(Lay("\xE4\xB8\xAD", {0, 0, 1000, 100}).lines[0].width, question, 1e-3f);
  EXPECT_NEAR(Lay("\xFF", {0, 0, 1000, 100}).lines[0].width, question, 1e-3f);
  EXPECT_NEAR(Lay("caf\xC3\xA9", {0, 0, 1000, 100}).lines[0].width, Advance(U"caf\u00E9", 32.0f), 1e-3f);
}

TEST(FontFace, AMissingFileSaysWhich) {
  FontFace face;
  EXPECT_FALSE(face.load("/no/such/font.ttf"));
  EXPECT_FALSE(face.loaded());
  EXPECT_NE(face.error().find("/no/such/font.ttf"), std::string::npos);
}

}  // namespace
