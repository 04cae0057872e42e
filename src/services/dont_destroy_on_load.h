#pragma once

#include "platform/core/component.h"

namespace fivezones {

// Keeps its object, with the whole hierarchy it belongs to, alive across scene loads for the rest of
// the run. It does not look for an earlier copy: loading its scene again makes a second one.
class DontDestroyOnLoad : public engine::Component {
 public:
  void on_start() override;
};

}  // namespace fivezones
