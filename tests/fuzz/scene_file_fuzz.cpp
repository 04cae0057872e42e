// The scene loader on arbitrary bytes: the input is the scene file the world loads and plays.
#include "fuzz_content.h"
#include "fuzz_play.h"
#include "fuzz_target.h"
#include "platform/core/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using fivezones::fuzz::FuzzContent;
  FuzzContent::instance().write("scenes/Fuzz.json", data, size);
  fivezones::fuzz::PlayAfter([](engine::World& world) { world.load_scene("Fuzz"); }, "scenes/Fuzz.json");
  return 0;
}
