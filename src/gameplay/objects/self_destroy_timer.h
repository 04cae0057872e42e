#pragma once

#include "platform/core/component.h"

namespace fivezones {

// The rule the self-destroy timers share: each frame the scaled time step is added to the elapsed
// time, and once it is greater than the maximum (strictly) the object goes, with everything under
// it. The count starts at the component's first frame and never restarts.
class SelfDestroyTimer : public engine::Component {
 protected:
  void Advance(float& elapsed, float maximum);
};

}  // namespace fivezones
