#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace fivezones {

// Holds texture references so that they load with the scene that carries it and stay loaded while it
// lives. Nothing reads them.
class PreloadStuff : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;

  // Texture names.
  std::vector<std::string> _textures;
};

}  // namespace fivezones
