# The naming rules of the clang-tidy configs, checked on two probe sources: one placed in the
# engine's folder, one in a game folder, in a copy of the repository's config tree. Every line a
# probe marks "flagged" must be reported, and no other. Run as
#   cmake -DSOURCE_DIR=<repo> -DWORK_DIR=<scratch> -DCLANG_TIDY=<clang-tidy> -P tidy_names.cmake

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/src/platform/base ${WORK_DIR}/src/model)
configure_file(${SOURCE_DIR}/.clang-tidy ${WORK_DIR}/.clang-tidy COPYONLY)
configure_file(${SOURCE_DIR}/src/.clang-tidy ${WORK_DIR}/src/.clang-tidy COPYONLY)
configure_file(${SOURCE_DIR}/src/platform/.clang-tidy ${WORK_DIR}/src/platform/.clang-tidy COPYONLY)

set(failures "")
foreach(probe "engine_names.cpp:src/platform/base" "game_names.cpp:src/model")
  string(REPLACE ":" ";" pair "${probe}")
  list(GET pair 0 name)
  list(GET pair 1 folder)
  set(copy ${WORK_DIR}/${folder}/${name})
  configure_file(${SOURCE_DIR}/tests/tidy_names/${name} ${copy} COPYONLY)

  file(STRINGS ${copy} lines)
  set(expected "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "// flagged")
      list(APPEND expected ${number})
    endif()
  endforeach()

  execute_process(
    COMMAND ${CLANG_TIDY} --quiet --checks=-*,readability-identifier-naming ${copy} -- -std=c++20
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result)
  # The naming check's message; brackets are left out, as they would group a CMake list.
  string(REGEX MATCHALL "${name}:[0-9]+:[0-9]+: [a-z]+: invalid case style for" found "${output}")
  set(reported "")
  foreach(finding IN LISTS found)
    string(REGEX REPLACE "^${name}:([0-9]+):.*" "\\1" at "${finding}")
    list(APPEND reported ${at})
  endforeach()
  list(REMOVE_DUPLICATES reported)

  foreach(at IN LISTS expected)
    if(NOT at IN_LIST reported)
      math(EXPR index "${at} - 1")
      list(GET lines ${index} text)
      string(APPEND failures "${folder}/${name}:${at}: not reported:${text}\n")
    endif()
  endforeach()
  foreach(at IN LISTS reported)
    if(NOT at IN_LIST expected)
      math(EXPR index "${at} - 1")
      list(GET lines ${index} text)
      string(APPEND failures "${folder}/${name}:${at}: reported, but the name is ours:${text}\n")
    endif()
  endforeach()
  if(NOT output MATCHES "readability-identifier-naming" AND NOT result EQUAL 0)
    string(APPEND failures "${name}: clang-tidy failed (${result}):\n${output}${errors}\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "Naming rules differ from the probes:\n${failures}")
endif()
