/*
 * Draws a UiDrawList with one shader program and two vertex arrays, a fixed unit square for
 * rectangles and a streamed buffer for glyphs. init() must succeed before draw(), with the same GL
 * context current for both and for the destructor. draw() sets the shared state (blending,
 * projection, texture unit) that draw_item() relies on; draw_item() sets scissor and colour, then
 * draws the square or passes on to draw_text(). Both kinds use the same shader, so each sets
 * u_model and u_textured itself.
 */
#include "platform/window/ui_renderer.h"

#include <epoxy/gl.h>

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/base/log.h"
#include "platform/ui/ui_system.h"
#include "platform/window/font_face.h"
#include "platform/window/gl_program.h"
#include "platform/window/text_layout.h"

namespace engine {

namespace {

// u_model places the vertices on the virtual screen and u_screen takes that to clip space, so
// shapes are never measured in window pixels here.
constexpr const char* vertex_source = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
uniform mat4 u_model;
uniform mat4 u_screen;
out vec2 v_uv;
void main() {
  v_uv = a_uv;
  gl_Position = u_screen * u_model * vec4(a_position, 0.0, 1.0);
}
)";

// Flat colour, or (u_textured 1) the colour at the glyph atlas's coverage.
constexpr const char* fragment_source = R"(#version 330 core
in vec2 v_uv;
uniform vec4 u_color;
uniform int u_textured;
uniform sampler2D u_atlas;
out vec4 out_color;
void main() {
  float coverage = u_textured != 0 ? texture(u_atlas, v_uv).r : 1.0;
  out_color = vec4(u_color.rgb, u_color.a * coverage);
}
)";

// Position and atlas coordinate of a vertex.
using Vertex = std::array<float, 4>;

// The unit square from (0, 0) to (1, 1), two triangles.
constexpr std::array<Vertex, 6> quad_vertices{
    {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}, {0, 1, 0, 0}}};

// Records the layout in the bound vertex array, tied to the buffer bound to GL_ARRAY_BUFFER at
// that moment; both must be bound before the call. A vertex is four floats: position at byte 0,
// atlas coordinate at byte 8.
void describe_vertices() {
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(2 * sizeof(float)));  // NOLINT: GL takes an offset
}

}  // namespace

struct UiRenderer::Face {
  FontFace font;
  // 0 until load_face() has made it, which the destructor takes as nothing to delete.
  unsigned texture = 0;
};

UiRenderer::UiRenderer(std::string font_path, std::string bold_font_path)
    : font_path_(std::move(font_path)),
      bold_font_path_(std::move(bold_font_path)),
      program_(std::make_unique<GlProgram>()),
      regular_(std::make_unique<Face>()),
      bold_(std::make_unique<Face>()) {}

// Zero names are skipped, so this also works when init() was never called or stopped at the
// shader.
UiRenderer::~UiRenderer() {
  for (const Face* face : {regular_.get(), bold_.get()})
    if (face->texture != 0) glDeleteTextures(1, &face->texture);
  for (const unsigned buffer : {quad_buffer_, text_buffer_})
    if (buffer != 0) glDeleteBuffers(1, &buffer);
  for (const unsigned array : {quad_array_, text_array_})
    if (array != 0) glDeleteVertexArrays(1, &array);
}

bool UiRenderer::load_face(Face& face, const std::string& path) {
  // Fails before any texture is made, leaving the face's texture at 0.
  if (!face.font.load(path)) return false;
  glGenTextures(1, &face.texture);
  glBindTexture(GL_TEXTURE_2D, face.texture);
  // The atlas has one byte per pixel with its rows tightly packed; the default alignment of 4
  // would misread rows whose width is not a multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontFace::atlas_size, FontFace::atlas_size, 0, GL_RED,
               GL_UNSIGNED_BYTE, face.font.atlas().data());
  // The default minifying filter expects mipmaps. With only level 0 uploaded the texture would be
  // incomplete and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

bool UiRenderer::init() {
  // The shader is the one failure that makes init() return false; font trouble is only logged.
  if (!program_->build(vertex_source, fragment_source)) {
    error_ = program_->error();
    return false;
  }
  glGenVertexArrays(1, &quad_array_);
  glGenBuffers(1, &quad_buffer_);
  glBindVertexArray(quad_array_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_buffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(quad_vertices), quad_vertices.data(), GL_STATIC_DRAW);
  describe_vertices();
  glGenVertexArrays(1, &text_array_);
  glGenBuffers(1, &text_buffer_);
  glBindVertexArray(text_array_);
  glBindBuffer(GL_ARRAY_BUFFER, text_buffer_);
  // The text buffer has no storage yet, but the layout can be recorded already; draw_text()
  // supplies the data for each text.
  describe_vertices();
  glBindVertexArray(0);

  // Without the regular face the bold one is not tried either, so world texts go missing along
  // with the rest.
  if (!load_face(*regular_, font_path_)) {
    log::warn("window: {}; the UI is drawn without text", regular_->font.error());
    return true;
  }
  if (!load_face(*bold_, bold_font_path_))
    log::info("window: {}; world texts use the regular face", bold_->font.error());
  return true;
}

bool UiRenderer::has_text() const {
  // The regular face alone decides, since the bold one is loaded only after it.
  return regular_->font.loaded();
}

// `width` and `height` are the drawable's pixels; they affect the viewport and the scissor, while
// all else stays in virtual units. Blending stays on and the depth test off afterwards, so a
// caller drawing 3D next must set them again.
void UiRenderer::draw(const UiDrawList& list, const glm::mat4* world_to_clip, int width, int height) {
  const GlProgram& p = *program_;
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(p.id());
  // y grows downwards on the virtual screen.
  const glm::mat4 screen = glm::ortho(0.0f, static_cast<float>(UiSystem::default_width),
                                      static_cast<float>(UiSystem::default_height), 0.0f, -1.0f, 1.0f);
  glUniformMatrix4fv(p.uniform("u_screen"), 1, GL_FALSE, glm::value_ptr(screen));
  glUniform1i(p.uniform("u_atlas"), 0);
  glActiveTexture(GL_TEXTURE0);
  if (world_to_clip) {
    // Drawn before the items, so widgets cover the world texts. place() leaves out those that
    // cannot be seen.
    for (const UiDrawList::WorldLabel& label : list.world_texts)
      if (const auto item = UiDrawList::place(label, *world_to_clip)) draw_item(*item, width, height);
  }
  for (const UiDrawList::Item& item : list.items)
    draw_item(item, width, height);
  // The last item may have left the scissor on, which would cut whatever is drawn or cleared next.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void UiRenderer::draw_item(const UiDrawList::Item& item, int width, int height) {
  const GlProgram& p = *program_;
  if (item.clip) {
    // The scissor counts window pixels from the bottom-left.
    const float sx = static_cast<float>(width) / static_cast<float>(UiSystem::default_width);
    // In a 960 x 540 window both scales are 0.5. A clip at (200, 100) of size 400 x 300 becomes x
    // = 100, y = 540 - 400 * 0.5 = 340, 200 wide and 150 high.
    const float sy = static_cast<float>(height) / static_cast<float>(UiSystem::default_height);
    const ScreenRect& c = *item.clip;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(c.x * sx),
              static_cast<GLint>(static_cast<float>(height) - (c.y + c.height) * sy),
              static_cast<GLsizei>(c.width * sx), static_cast<GLsizei>(c.height * sy));
  } else {
    // An earlier item's scissor stays in force until switched off, so an item without a clip must
    // do so.
    glDisable(GL_SCISSOR_TEST);
  }
  glUniform4f(p.uniform("u_color"), item.color.r, item.color.g, item.color.b, item.color.a);
  if (item.kind == UiDrawList::Kind::text) {
    draw_text(item);
    return;
  }
  const ScreenRect& r = item.rect;
  // The scale acts first, then the move: the unit square's corner (1, 1) ends at (x + width, y +
  // height).
  const glm::mat4 model =
      glm::scale(glm::translate(glm::mat4(1.0f), {r.x, r.y, 0.0f}), {r.width, r.height, 1.0f});
  glUniformMatrix4fv(p.uniform("u_model"), 1, GL_FALSE, glm::value_ptr(model));
  glUniform1i(p.uniform("u_textured"), 0);
  glBindVertexArray(quad_array_);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad_vertices.size()));
}

void UiRenderer::draw_text(const UiDrawList::Item& item) {
  // A world text falls back on the regular face when the bold one did not load.
  const Face& face = item.bold && bold_->font.loaded() ? *bold_ : *regular_;
  if (!face.font.loaded()) return;
  const TextLayout layout =
      TextLayout::lay_out(face.font, item.text, item.font_size, item.rect, item.alignment, item.wrap);
  if (layout.quads.empty()) return;
  std::vector<Vertex> vertices;
  // Six vertices a glyph, as two triangles without an index buffer.
  vertices.reserve(layout.quads.size() * 6);
  for (const TextLayout::Quad& q : layout.quads) {
    const float x0 = q.rect.x;
    const float y0 = q.rect.y;
    const float x1 = q.rect.x + q.rect.width;
    const float y1 = q.rect.y + q.rect.height;
    for (const Vertex& v : std::array<Vertex, 6>{{{x0, y0, q.u0, q.v0},
                                                  {x1, y0, q.u1, q.v0},
                                                  {x1, y1, q.u1, q.v1},
                                                  {x0, y0, q.u0, q.v0},
                                                  {x1, y1, q.u1, q.v1},
                                                  {x0, y1, q.u0, q.v1}}})
      vertices.push_back(v);
  }
  const GlProgram& p = *program_;
  // The quads already lie in virtual screen coordinates. The identity must still be set, as the
  // last rectangle's matrix would otherwise move the text.
  const glm::mat4 identity(1.0f);
  glUniformMatrix4fv(p.uniform("u_model"), 1, GL_FALSE, glm::value_ptr(identity));
  glUniform1i(p.uniform("u_textured"), 1);
  glBindTexture(GL_TEXTURE_2D, face.texture);
  glBindVertexArray(text_array_);
  // Binding the vertex array does not bind its buffer to GL_ARRAY_BUFFER, and glBufferData writes
  // to whatever is bound there.
  glBindBuffer(GL_ARRAY_BUFFER, text_buffer_);
  // Replaces the buffer's whole contents for each text, so its size follows the text's length.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace engine
