# Precompiled headers: the standard headers nearly every file includes (and, for the tests,
# GoogleTest; for the program, CLI11) are parsed once per build tree instead of once per file.
# The libraries and the other programs reuse the engine's; the test programs share one of their
# own. Only standard and third-party headers go in, so a file that forgets one of the project's
# own includes still fails to build. Included last, by the native and by the browser build.
#
# A build through a compiler launcher (ccache) compiles plainly: it reuses whole objects instead,
# and would miss on every file that includes a precompiled header.
if(CMAKE_CXX_COMPILER_LAUNCHER)
  set(FARM_PCH_DEFAULT OFF)
else()
  set(FARM_PCH_DEFAULT ON)
endif()
option(FARM_PCH "Precompile the common standard and third-party headers" ${FARM_PCH_DEFAULT})
if(NOT FARM_PCH)
  return()
endif()

set(FARM_PCH_STANDARD
    <algorithm> <array> <atomic> <chrono> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib>
    <cstring> <deque> <filesystem> <fstream> <functional> <limits> <map> <memory> <mutex>
    <optional> <set> <sstream> <stdexcept> <string> <string_view> <tuple> <type_traits>
    <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>)

# Each of `targets` that exists and compiles sources of its own.
function(farm_compiling out)
  set(found)
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      get_target_property(kind ${target} TYPE)
      if(NOT kind STREQUAL "INTERFACE_LIBRARY")
        list(APPEND found ${target})
      endif()
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

target_precompile_headers(farm_engine PRIVATE ${FARM_PCH_STANDARD})
farm_compiling(reusing farm_game farm_store_sqlite farm_headless farm_autopilot farm_bench
               farm_fuzz_content farm_browser farm_page_options farm_web farm_browser_tests)
foreach(target IN LISTS reusing)
  target_precompile_headers(${target} REUSE_FROM farm_engine)
endforeach()

if(TARGET farm)
  target_precompile_headers(farm PRIVATE ${FARM_PCH_STANDARD} <CLI/CLI.hpp>)
endif()

# SDL's flags (-D_REENTRANT) do not match the engine's header. (The GL reference program, two
# files, compiles plainly.)
if(TARGET farm_desktop)
  target_precompile_headers(farm_desktop PRIVATE ${FARM_PCH_STANDARD})
endif()

set(FARM_PCH_TESTS "")
foreach(area platform core levelflow activities ui menus ads app)
  if(TARGET farm_${area}_tests)
    if(NOT FARM_PCH_TESTS)
      set(FARM_PCH_TESTS farm_${area}_tests)
      target_precompile_headers(${FARM_PCH_TESTS} PRIVATE ${FARM_PCH_STANDARD} <gtest/gtest.h>)
    else()
      target_precompile_headers(farm_${area}_tests REUSE_FROM ${FARM_PCH_TESTS})
    endif()
  endif()
endforeach()
