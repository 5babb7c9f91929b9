# tools_common: the cairo drawing base every picture generator shares (canvas with PNG and
# JPEG writing, colours, gradients, path builders). Each user includes this file, so the
# library is defined once, by whichever folder comes first; it is left out when cairo or
# libjpeg is missing, and its users then skip themselves.
if(TARGET tools_common)
  return()
endif()
find_package(PkgConfig QUIET)
if(NOT PkgConfig_FOUND)
  return()
endif()
pkg_check_modules(TOOLS_COMMON_DEPS QUIET IMPORTED_TARGET GLOBAL cairo libjpeg)
if(NOT TOOLS_COMMON_DEPS_FOUND)
  message(STATUS "tools_common skipped: cairo/libjpeg development files not found")
  return()
endif()

file(GLOB tools_common_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
add_library(tools_common STATIC ${tools_common_sources})
# Users include it as "common/canvas.h".
target_include_directories(tools_common PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(tools_common PUBLIC PkgConfig::TOOLS_COMMON_DEPS)
