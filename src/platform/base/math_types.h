#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>

namespace engine {

// Left-handed, Y up, Z forward, metres. Rotations are unit quaternions; Euler angles are degrees,
// applied Z first, then X, then Y (roll, pitch, yaw).
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;

inline constexpr Vec3 vec3_zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 vec3_one{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 vec3_up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 vec3_right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 vec3_forward{0.0f, 0.0f, 1.0f};
inline const Quat quat_identity{1.0f, 0.0f, 0.0f, 0.0f};

// The rotation for Euler angles in degrees (Z, then X, then Y).
Quat quat_from_euler(const Vec3& degrees);
// Euler angles in degrees, each in 0..360, of a rotation.
Vec3 euler_from_quat(const Quat& rotation);
// The rotation whose forward is `forward` and whose up is as close to `up` as it can be. A zero
// forward gives the identity.
Quat quat_look_rotation(const Vec3& forward, const Vec3& up = vec3_up);

// An RGBA colour, each channel 0..1.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  friend bool operator==(const Color&, const Color&) = default;
};

// Reads "#RRGGBB" or "#RRGGBBAA" (hex digits; alpha 1 when left out). False, `out` untouched, for
// anything else.
bool parse_hex_color(std::string_view text, Color& out);

}  // namespace engine
