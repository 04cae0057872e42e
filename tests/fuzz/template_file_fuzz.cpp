// The template loader on arbitrary bytes: the input is a template file the world makes a copy of,
// twice (the second copy comes from what the first load kept).
#include "fuzz_content.h"
#include "fuzz_play.h"
#include "fuzz_target.h"
#include "platform/base/math_types.h"
#include "platform/core/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fivezones::fuzz::FuzzContent;
  FuzzContent::instance().write("templates/Fuzz.json", data, size);
  fivezones::fuzz::PlayAfter(
      [](engine::World& world) {
        world.instantiate("Fuzz");
        world.instantiate("Fuzz", {1.0f, 0.0f, 1.0f}, engine::quat_identity);
      },
      "templates/Fuzz.json");
  return 0;
}
