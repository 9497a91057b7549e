# One OBJECT library per source folder. Sources are globbed so that adding a file to a layer needs no edit here.
function(snake_add_layer target folder)
  file(GLOB _srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  if(NOT _srcs)
    # An empty layer still exists as a target so that others can depend on it.
    set(_srcs "${PROJECT_SOURCE_DIR}/cmake/empty.cpp")
  endif()
  add_library(${target} OBJECT ${_srcs})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC nlohmann_json::nlohmann_json ${ARGN})
endfunction()
