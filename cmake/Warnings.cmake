# One place for the compiler flags every target of ours uses.
include(CheckCXXCompilerFlag)
add_library(fivezones_warnings INTERFACE)
target_compile_options(fivezones_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wimplicit-fallthrough -Wno-missing-field-initializers)
# GCC 12 reports std::string appends at -O3 as overlapping copies (GCC bug 105651): a false alarm.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(fivezones_warnings INTERFACE -Wno-restrict)
endif()
# Debug information is written compressed: a debug build with its tests and benchmarks is several
# gigabytes otherwise, which is more than a build machine can be sure to have free.
check_cxx_compiler_flag(-gz FIVEZONES_HAS_GZ)
if(FIVEZONES_HAS_GZ)
  target_compile_options(fivezones_warnings INTERFACE -gz)
  target_link_options(fivezones_warnings INTERFACE -gz)
endif()
if(FIVEZONES_WERROR)
  target_compile_options(fivezones_warnings INTERFACE -Werror)
endif()
if(FIVEZONES_SANITIZE)
  target_compile_options(fivezones_warnings INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(fivezones_warnings INTERFACE -fsanitize=address,undefined)
endif()
# Fuzz builds (clang): every target carries libFuzzer's coverage hooks; the fuzz programs link its main.
if(FIVEZONES_FUZZ)
  target_compile_options(fivezones_warnings INTERFACE -fsanitize=fuzzer-no-link)
endif()
