/*
 * Turns one FrameContents into OpenGL calls, with a single shader program and one static vertex
 * buffer per primitive. init has to succeed in a current context before draw is called, since it
 * builds the program, uploads the meshes and prepares the UI renderer. draw clears the target and
 * binds the program; with a camera it goes on to draw_world, which sets the frame's uniforms and
 * issues one draw call per shape that passes the frustum test. The UI renderer comes last, over
 * the result. The attribute slots, uniform names and fog codes are agreements between the shader
 * text and the C++ code, so both sides change together.
 */
#include "platform/window/frame_renderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>
#include <vector>

#include "platform/window/frame_contents.h"
#include "platform/window/gl_program.h"
#include "platform/window/ui_renderer.h"
#include "platform/window/view_frustum.h"

namespace engine {

namespace {

// One program for both passes: the shapes lit and fogged, the widgets flat (u_lit 0, no fog).
constexpr const char* vertex_source = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat3 u_normal_matrix;
uniform mat4 u_view_projection;
out vec3 v_world;
out vec3 v_normal;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normal_matrix * a_normal;
  gl_Position = u_view_projection * world;
}
)";

// The light arrays' sizes are FrameContents' maxima, put in front of this source.
constexpr const char* fragment_body = R"(
in vec3 v_world;
in vec3 v_normal;
uniform vec4 u_color;
uniform int u_lit;
uniform vec3 u_ambient;
uniform int u_sun_count;
uniform vec3 u_to_sun[MAX_SUNS];
uniform vec3 u_sun_color[MAX_SUNS];
uniform int u_light_count;
uniform vec3 u_light_position[MAX_LIGHTS];
uniform vec3 u_light_color[MAX_LIGHTS];
uniform vec3 u_light_direction[MAX_LIGHTS];
uniform vec2 u_light_range_cone[MAX_LIGHTS];
uniform int u_fog_mode;
uniform vec3 u_fog_color;
uniform vec3 u_fog_params;
uniform vec3 u_camera;
out vec4 out_color;
void main() {
  vec3 color = u_color.rgb;
  if (u_lit != 0) {
    vec3 n = normalize(v_normal);
    // Both sides of a flat shape are lit; on a solid the far side is hidden anyway.
    if (dot(n, u_camera - v_world) < 0.0) n = -n;
    vec3 light = u_ambient;
    for (int i = 0; i < u_sun_count; ++i) light += u_sun_color[i] * max(dot(n, u_to_sun[i]), 0.0);
    for (int i = 0; i < u_light_count; ++i) {
      vec3 to_light = u_light_position[i] - v_world;
      float d = length(to_light);
      vec3 l = to_light / max(d, 0.0001);
      float fall = clamp(1.0 - d / u_light_range_cone[i].x, 0.0, 1.0);
      float cone = dot(-l, u_light_direction[i]) >= u_light_range_cone[i].y ? 1.0 : 0.0;
      light += u_light_color[i] * max(dot(n, l), 0.0) * fall * fall * cone;
    }
    color *= light;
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

// GLSL wants #version ahead of everything else, so the body carries none and the defines go
// between the two. With the present maxima they read MAX_SUNS 4 and MAX_LIGHTS 8, which keeps the
// shader's array sizes in step with FrameContents.
std::string fragment_source() {
  return "#version 330 core\n#define MAX_SUNS " + std::to_string(FrameContents::max_directional_lights) +
         "\n#define MAX_LIGHTS " + std::to_string(FrameContents::max_local_lights) + "\n" + fragment_body;
}

// Creates the two GL objects and writes their names into the caller's variables; the caller owns
// them from then on.
void upload(unsigned& array, unsigned& buffer, const std::vector<PrimitiveMesh::Vertex>& vertices) {
  using Vertex = PrimitiveMesh::Vertex;
  glGenVertexArrays(1, &array);
  glGenBuffers(1, &buffer);
  glBindVertexArray(array);
  // The buffer is bound before the attributes are described, because glVertexAttribPointer records
  // whichever buffer is bound at that moment in the vertex array.
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  // Slot 0 is a_position; the null pointer is offset 0, so the position must stay the first member
  // of Vertex.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(
      1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
      reinterpret_cast<const void*>(offsetof(Vertex, normal)));  // NOLINT: GL takes an offset
  glBindVertexArray(0);
}

// The codes the fragment shader compares u_fog_mode with; at 0 it keeps the shape's own colour. In
// linear mode with start 0 and end 300, a point 75 away keeps (300 - 75) / 300 = 0.75 of its
// colour and takes the rest from the fog.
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

// The primitives init builds meshes for. Their enum values index meshes_, so each must be below
// primitive_count; the order here does not matter. One left out would keep a vertex count of 0 and
// draw nothing.
constexpr std::array<Primitive, 4> primitives{Primitive::box, Primitive::sphere, Primitive::cylinder,
                                              Primitive::quad};

}  // namespace

FrameRenderer::FrameRenderer()
    : program_(std::make_unique<GlProgram>()), ui_(std::make_unique<UiRenderer>()) {}

// Needs the context still current. A name of 0 marks a mesh that was never uploaded, as after init
// failed on the shaders. The program is deleted after this body, when program_ is destroyed.
FrameRenderer::~FrameRenderer() {
  for (Mesh& mesh : meshes_) {
    if (mesh.buffer != 0) glDeleteBuffers(1, &mesh.buffer);
    if (mesh.array != 0) glDeleteVertexArrays(1, &mesh.array);
  }
}

// Stops at the first failure and copies that part's message into error_. Meshes uploaded before a
// UI failure stay until the destructor frees them.
bool FrameRenderer::init() {
  const std::string fragment = fragment_source();
  if (!program_->build(vertex_source, fragment.c_str())) {
    error_ = program_->error();
    return false;
  }
  for (const Primitive primitive : primitives) {
    Mesh& mesh = meshes_[static_cast<std::size_t>(primitive)];
    const std::vector<PrimitiveMesh::Vertex> vertices = PrimitiveMesh::build(primitive);
    upload(mesh.array, mesh.buffer, vertices);
    mesh.vertex_count = static_cast<int>(vertices.size());
  }
  if (!ui_->init()) {
    error_ = ui_->error();
    return false;
  }
  return true;
}

// glUniform calls act on the program in use, so draw binds it first. The lists must not be longer
// than the shader's arrays; entries past the counts may hold an earlier frame's lights, and the
// shader's loops never reach them.
void FrameRenderer::set_lights(const FrameContents& frame) const {
  const GlProgram& p = *program_;
  glUniform3f(p.uniform("u_ambient"), frame.ambient.r, frame.ambient.g, frame.ambient.b);
  glUniform1i(p.uniform("u_sun_count"), static_cast<GLint>(frame.directional_lights.size()));
  for (std::size_t i = 0; i < frame.directional_lights.size(); ++i) {
    const auto& sun = frame.directional_lights[i];
    const std::string at = "[" + std::to_string(i) + "]";
    // The shader takes the dot product with this direction as it is, so a vector that is not of
    // unit length would change the sun's brightness.
    glUniform3fv(p.uniform(("u_to_sun" + at).c_str()), 1, glm::value_ptr(sun.to_light));
    glUniform3fv(p.uniform(("u_sun_color" + at).c_str()), 1, glm::value_ptr(sun.color));
  }
  glUniform1i(p.uniform("u_light_count"), static_cast<GLint>(frame.local_lights.size()));
  for (std::size_t i = 0; i < frame.local_lights.size(); ++i) {
    const auto& light = frame.local_lights[i];
    const std::string at = "[" + std::to_string(i) + "]";
    glUniform3fv(p.uniform(("u_light_position" + at).c_str()), 1, glm::value_ptr(light.position));
    glUniform3fv(p.uniform(("u_light_color" + at).c_str()), 1, glm::value_ptr(light.color));
    glUniform3fv(p.uniform(("u_light_direction" + at).c_str()), 1, glm::value_ptr(light.direction));
    // Range and cone share one vec2. With range 10, a surface 5 away gets a fall of 0.5, squared
    // to 0.25 of the light; a cosine of 0.5 limits the cone to 60 degrees either side of its
    // direction.
    glUniform2f(p.uniform(("u_light_range_cone" + at).c_str()), light.range, light.cos_half_angle);
  }
}

void FrameRenderer::draw_world(const FrameContents& frame, float aspect) const {
  const GlProgram& p = *program_;
  glEnable(GL_DEPTH_TEST);
  // The meshes' outward winding, through the engine's left-handed view, reaches the screen clockwise.
  glFrontFace(GL_CW);
  glCullFace(GL_BACK);
  const glm::mat4 view_projection = frame.projection(aspect) * frame.view;
  glUniformMatrix4fv(p.uniform("u_view_projection"), 1, GL_FALSE, glm::value_ptr(view_projection));
  glUniform1i(p.uniform("u_lit"), 1);
  set_lights(frame);
  glUniform1i(p.uniform("u_fog_mode"), fog_mode_code(frame));
  glUniform3f(p.uniform("u_fog_color"), frame.fog_color.r, frame.fog_color.g, frame.fog_color.b);
  // Packed as start, end, density: the linear mode reads the first two, the exponential modes the
  // third.
  glUniform3f(p.uniform("u_fog_params"), frame.fog_start, frame.fog_end, frame.fog_density);
  glUniform3fv(p.uniform("u_camera"), 1, glm::value_ptr(frame.camera_position));
  // Locations stay fixed once a program is linked, so one lookup serves the whole loop.
  const GLint model = p.uniform("u_model");
  const GLint normal_matrix = p.uniform("u_normal_matrix");
  const GLint color = p.uniform("u_color");
  // Built from the same matrix the shader gets, so shapes are tested against the view they are
  // drawn with. Skipping one leaves the order of the others as it was.
  const ViewFrustum frustum(view_projection);
  for (const FrameContents::Shape& shape : frame.shapes) {
    if (!frustum.may_see(shape.model)) continue;
    // Transparent shapes come last (far to near): they blend over what is behind and hide nothing.
    glDepthMask(shape.color.a >= 1.0f ? GL_TRUE : GL_FALSE);
    // A solid shows its near side only (a transparent one is blended once); a quad shows both.
    if (shape.primitive == Primitive::quad)
      glDisable(GL_CULL_FACE);
    else
      glEnable(GL_CULL_FACE);
    const Mesh& mesh = meshes_[static_cast<std::size_t>(shape.primitive)];
    glBindVertexArray(mesh.array);
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(shape.model));
    // Stretched shapes keep their normals square to the surface; worked out once a shape, not once a
    // vertex, which software OpenGL would feel.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(shape.model)));
    // For a shape scaled by (2, 1, 1) this matrix scales normals by (0.5, 1, 1), so (1, 1, 0)
    // becomes (0.5, 1, 0); the shader brings it back to unit length.
    glUniformMatrix3fv(normal_matrix, 1, GL_FALSE, glm::value_ptr(normals));
    glUniform4f(color, shape.color.r, shape.color.g, shape.color.b, shape.color.a);
    glDrawArrays(GL_TRIANGLES, 0, mesh.vertex_count);
  }
  // The last shape may have been transparent or a solid, so depth writing and culling are put back
  // for whatever is drawn next.
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
}

void FrameRenderer::draw(const FrameContents& frame, int width, int height) {
  glViewport(0, 0, width, height);
  glClearColor(frame.clear_color.r, frame.clear_color.g, frame.clear_color.b, 1.0f);
  // glClear obeys the depth mask: with writing off, the previous frame's depths would survive and
  // hide new shapes.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glUseProgram(program_->id());
  glEnable(GL_BLEND);
  // At alpha 0.25 a pixel becomes a quarter shape and three quarters what was behind; at alpha 1
  // the shape replaces it.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // A height of 0 counts as 1, which avoids a division by zero.
  const float aspect = static_cast<float>(width) / static_cast<float>(height > 0 ? height : 1);
  if (frame.has_camera) draw_world(frame, aspect);
  glBindVertexArray(0);
  const glm::mat4 view_projection = frame.projection(aspect) * frame.view;
  // Without a camera the UI gets a null matrix. Otherwise the pointer refers to a local, valid
  // only during this call.
  ui_->draw(frame.ui, frame.has_camera ? &view_projection : nullptr, width, height);
}

// OpenGL counts rows from the bottom, so with a height of 600, y 0 reads row 599. The height must
// be the one the frame was drawn with. The read waits for pending drawing to finish, so it is slow
// to call often.
Color FrameRenderer::read_pixel(int x, int y, int height) const {
  std::array<unsigned char, 4> rgba{};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  const auto channel = [](unsigned char c) { return static_cast<float>(c) / 255.0f; };
  return {channel(rgba[0]), channel(rgba[1]), channel(rgba[2]), channel(rgba[3])};
}

}  // namespace engine
