#include "platform/window/frame_renderer.h"

#include <epoxy/gl.h>

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/window/frame_contents.h"
#include "platform/window/gl_program.h"
#include "platform/window/ui_renderer.h"

namespace engine {

namespace {

// The boxes, lit and faded into the fog (u_lit 0 leaves them flat).
constexpr const char* vertex_source = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat4 u_view_projection;
out vec3 v_world;
out vec3 v_normal;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = mat3(u_model) * a_normal;
  gl_Position = u_view_projection * world;
}
)";

constexpr const char* fragment_source = R"(#version 330 core
in vec3 v_world;
in vec3 v_normal;
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_ambient;
uniform vec3 u_to_sun;
uniform vec3 u_sun_color;
uniform int u_fog_mode;
uniform vec3 u_fog_color;
uniform vec3 u_fog_params;
uniform vec3 u_camera;
out vec4 out_color;
void main() {
  vec3 color = u_color.rgb;
  if (u_lit != 0) {
    vec3 n = normalize(v_normal);
    color *= u_ambient + u_sun_color * max(dot(n, u_to_sun), 0.0);
    float d = distance(v_world, u_camera);
    float keep = 1.0;
    if (u_fog_mode == 1) keep = (u_fog_params.y - d) / max(u_fog_params.y - u_fog_params.x, 0.0001);
    else if (u_fog_mode == 2) keep = exp(-u_fog_params.z * d);
    else if (u_fog_mode == 3) keep = exp(-(u_fog_params.z * d) * (u_fog_params.z * d));
    color = mix(u_fog_color, color, clamp(keep, 0.0, 1.0));
  }
  out_color = vec4(color, u_color.a);
}
)";

// Position and normal of each vertex.
using Vertex = std::array<float, 6>;

// A unit box centred on the origin, two triangles a face.
std::vector<Vertex> cube_vertices() {
  std::vector<Vertex> out;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      glm::vec3 n(0.0f);
      n[axis] = side;
      glm::vec3 u(0.0f);
      glm::vec3 v(0.0f);
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      const glm::vec3 c = n * 0.5f;
      const std::array<glm::vec3, 4> corners{c - u - v, c + u - v, c + u + v, c - u + v};
      for (const int i : {0, 1, 2, 0, 2, 3}) {
        const glm::vec3& p = corners[static_cast<std::size_t>(i)];
        out.push_back({p.x, p.y, p.z, n.x, n.y, n.z});
      }
    }
  }
  return out;
}

void upload(unsigned& array, unsigned& buffer, const std::vector<Vertex>& vertices) {
  glGenVertexArrays(1, &array);
  glGenBuffers(1, &buffer);
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(3 * sizeof(float)));  // NOLINT: GL takes an offset
  glBindVertexArray(0);
}

int fog_mode_code(const FrameContents& frame) {
  if (!frame.fog) return 0;
  switch (frame.fog_mode) {
    case FogMode::linear:
      return 1;
    case FogMode::exponential:
      return 2;
    case FogMode::exponential_squared:
      return 3;
  }
  return 0;
}

constexpr GLsizei cube_vertex_count = 36;

}  // namespace

FrameRenderer::FrameRenderer()
    : program_(std::make_unique<GlProgram>()), ui_(std::make_unique<UiRenderer>()) {}

FrameRenderer::~FrameRenderer() {
  if (cube_buffer_ != 0) glDeleteBuffers(1, &cube_buffer_);
  if (cube_array_ != 0) glDeleteVertexArrays(1, &cube_array_);
}

bool FrameRenderer::init() {
  if (!program_->build(vertex_source, fragment_source)) {
    error_ = program_->error();
    return false;
  }
  upload(cube_array_, cube_buffer_, cube_vertices());
  if (!ui_->init()) {
    error_ = ui_->error();
    return false;
  }
  return true;
}

void FrameRenderer::draw(const FrameContents& frame, int width, int height) {
  const GlProgram& p = *program_;
  glViewport(0, 0, width, height);
  glClearColor(frame.clear_color.r, frame.clear_color.g, frame.clear_color.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(p.id());
  const float aspect = static_cast<float>(width) / static_cast<float>(height > 0 ? height : 1);
  const glm::mat4 view_projection = frame.projection(aspect) * frame.view;

  if (frame.has_camera) {
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUniformMatrix4fv(p.uniform("u_view_projection"), 1, GL_FALSE, glm::value_ptr(view_projection));
    glUniform1i(p.uniform("u_lit"), 1);
    glUniform3f(p.uniform("u_ambient"), frame.ambient.r, frame.ambient.g, frame.ambient.b);
    glUniform3fv(p.uniform("u_to_sun"), 1, glm::value_ptr(frame.to_sun));
    glUniform3f(p.uniform("u_sun_color"), frame.sun_color.r, frame.sun_color.g, frame.sun_color.b);
    glUniform1i(p.uniform("u_fog_mode"), fog_mode_code(frame));
    glUniform3f(p.uniform("u_fog_color"), frame.fog_color.r, frame.fog_color.g, frame.fog_color.b);
    glUniform3f(p.uniform("u_fog_params"), frame.fog_start, frame.fog_end, frame.fog_density);
    glUniform3fv(p.uniform("u_camera"), 1, glm::value_ptr(frame.camera_position));
    glBindVertexArray(cube_array_);
    for (const FrameContents::Box& box : frame.boxes) {
      glUniformMatrix4fv(p.uniform("u_model"), 1, GL_FALSE, glm::value_ptr(box.model));
      glUniform4f(p.uniform("u_color"), box.color.r, box.color.g, box.color.b, 1.0f);
      glDrawArrays(GL_TRIANGLES, 0, cube_vertex_count);
    }
  }

  glBindVertexArray(0);
  ui_->draw(frame.ui, frame.has_camera ? &view_projection : nullptr, width, height);
}

Color FrameRenderer::read_pixel(int x, int y, int height) const {
  std::array<unsigned char, 4> rgba{};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  const auto channel = [](unsigned char c) { return static_cast<float>(c) / 255.0f; };
  return {channel(rgba[0]), channel(rgba[1]), channel(rgba[2]), channel(rgba[3])};
}

}  // namespace engine
