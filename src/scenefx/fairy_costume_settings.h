#pragma once

#include <string>
#include <vector>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/render/renderer.h"

namespace fivezones {

// One costume of a FairyCostumes panel, on an object named after the costume's label.
class FairyCostumeSettings : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;

  // Name in the material library of the material the character's renderers take.
  std::string CostumeMaterial;
  // Renderers shown only with this costume.
  std::vector<engine::Ref<engine::Renderer>> SpecialRenderers;
};

}  // namespace fivezones
