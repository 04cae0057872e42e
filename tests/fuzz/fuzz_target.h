#pragma once

#include <cstddef>
#include <cstdint>

// The entry every fuzz target defines: libFuzzer calls it with its generated inputs, the corpus
// replay with each file of the target's corpus. It returns 0; a fault aborts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
