# The standard headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_link_libraries(common_headers PUBLIC fmt::fmt)
set(SKYREND_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h>)
target_precompile_headers(common_headers PRIVATE ${SKYREND_COMMON_HEADERS})

# One library for src/<name>/. Floors are object libraries because classes register their templates from their own
# files, which a linker would drop from an archive.
function(skyrend_floor name)
  cmake_parse_arguments(floor "" "ONLY_ABOVE" "LIBRARIES" ${ARGN})
  get_property(below GLOBAL PROPERTY SKYREND_FLOORS)
  set_property(GLOBAL APPEND PROPERTY SKYREND_FLOORS ${name})
  if(floor_ONLY_ABOVE)
    set(below ${floor_ONLY_ABOVE})
  endif()

  file(GLOB_RECURSE files CONFIGURE_DEPENDS src/${name}/*.cpp src/${name}/*.h)
  set(checked ${PROJECT_BINARY_DIR}/${name}.includes-checked)
  add_custom_command(
    OUTPUT ${checked}
    COMMAND ${PYTHON} tools/check_includes.py src/${name} ${below}
    COMMAND ${CMAKE_COMMAND} -E touch ${checked}
    DEPENDS ${files} tools/check_includes.py
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Checking the includes of ${name}")

  list(FILTER files EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} OBJECT ${files} ${checked} ${PROJECT_BINARY_DIR}/empty.cpp)
  target_include_directories(${name} PUBLIC src)
  target_link_libraries(${name} PUBLIC fmt::fmt ${below} PRIVATE ${floor_LIBRARIES})
  target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
  if(NOT floor_ONLY_ABOVE)
    target_precompile_headers(${name} REUSE_FROM common_headers)
  endif()
endfunction()
