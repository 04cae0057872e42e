#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"
#include "platform/base/math_types.h"
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace fivezones {

// Moves its object at a constant velocity on scaled time (a drifting prop, a sliding camera), along
// the object's own axes, so the motion turns with it, or along the world's.
class MoveTransform : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_update() override;

  void SetSpeed(const engine::Vec3& direction) { _direction = direction; }

  // Units per second.
  engine::Vec3 _direction{0.0f};
  engine::Space _space = engine::Space::self;
};

}  // namespace fivezones

template <>
struct engine::EnumNames<engine::Space> {
  static std::span<const std::pair<std::string_view, engine::Space>> entries() {
    static constexpr std::pair<std::string_view, engine::Space> names[] = {{"self", engine::Space::self},
                                                                           {"world", engine::Space::world}};
    return names;
  }
};
