# The headers that nearly every file reads are compiled once, for all targets.
set(common_headers
  <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <span> <string>
  <utility> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>)
file(CONFIGURE OUTPUT common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${PROJECT_BINARY_DIR}/common_headers.cpp)
target_link_libraries(common_headers PRIVATE fmt::fmt)
target_precompile_headers(common_headers PRIVATE ${common_headers})

# quillbee_library(<folder> <arguments of target_link_libraries>): all sources below src/<folder>, but a main.cpp.
function(quillbee_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${folder} STATIC ${sources})
  target_include_directories(${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${folder} ${ARGN})
  target_precompile_headers(${folder} REUSE_FROM common_headers)
  set_property(GLOBAL APPEND PROPERTY quillbee_libraries ${folder})
endfunction()
