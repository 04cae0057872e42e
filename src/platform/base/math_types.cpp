#include "platform/base/math_types.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

float wrap_degrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // Values a hair under 360 after rounding read as 0, as people expect.
  if (d >= 359.9995f) d = 0.0f;
  return d;
}

}  // namespace

Quat quat_from_euler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat qx = glm::angleAxis(r.x, vec3_right);
  const Quat qy = glm::angleAxis(r.y, vec3_up);
  const Quat qz = glm::angleAxis(r.z, vec3_forward);
  return qy * qx * qz;
}

Vec3 euler_from_quat(const Quat& rotation) {
  // m[col][row] of R = Ry * Rx * Rz: R12 = -sin(x), R02 / R22 give y, R10 / R11 give z.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sx);
  float y = 0.0f;
  float z = 0.0f;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: roll and yaw turn about the same axis, so put it all in yaw.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  const Vec3 d = glm::degrees(Vec3{x, y, z});
  return {wrap_degrees(d.x), wrap_degrees(d.y), wrap_degrees(d.z)};
}

Quat quat_look_rotation(const Vec3& forward, const Vec3& up) {
  const float len = glm::length(forward);
  if (len < 1e-6f) return quat_identity;
  const Vec3 f = forward / len;
  Vec3 right = glm::cross(up, f);
  if (glm::length(right) < 1e-6f) {
    // Forward is along up: any right at a right angle will do; keep it stable.
    right = glm::cross(std::abs(f.y) < 0.9f ? vec3_up : vec3_forward, f);
  }
  right = glm::normalize(right);
  const Vec3 u = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, u, f)));
}

bool parse_hex_color(std::string_view text, Color& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    char* end = nullptr;
    const std::string pair(text.substr(i, 2));
    const long value = std::strtol(pair.c_str(), &end, 16);
    if (end != pair.c_str() + 2) return false;
    channels[c] = static_cast<float>(value) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace engine
