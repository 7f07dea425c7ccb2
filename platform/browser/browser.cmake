# The browser build, included by the top-level CMakeLists.txt under emcmake (see
# scripts/build-web.sh): the engine and the game as on the desktop, the browser backend with the
# desktop's OpenGL ES 3.0 renderer (which WebGL2 runs as it is), the page's program, and the
# store's tests, which run under node.

set(FARM_BROWSER_HEADERS ${CMAKE_BINARY_DIR}/portable-include)
# Header-only libraries that work in the browser are reached through a folder of their own:
# adding /usr/include itself would pull the host's C library headers over emscripten's.
file(MAKE_DIRECTORY ${FARM_BROWSER_HEADERS})
foreach(library nlohmann CLI stb)
  file(CREATE_LINK /usr/include/${library} ${FARM_BROWSER_HEADERS}/${library} SYMBOLIC)
endforeach()

# Exceptions are how the JSON and the command-line parsers report bad input.
set(FARM_BROWSER_FLAGS -fexceptions -Wno-deprecated-experimental-coroutine)
foreach(target farm_engine farm_game)
  target_compile_options(${target} PRIVATE ${FARM_BROWSER_FLAGS})
  target_include_directories(${target} SYSTEM PUBLIC ${FARM_BROWSER_HEADERS})
endforeach()

# The desktop folder holds the one renderer; what in it speaks to SDL stays native.
farm_sources(DESKTOP_SOURCES platform/desktop)
list(FILTER DESKTOP_SOURCES EXCLUDE REGEX
     "/platform/desktop/(desktop_backend|desktop_input|window|audio_device)\\.cpp$")
farm_sources(BROWSER_SOURCES platform/browser)
add_library(farm_browser STATIC ${DESKTOP_SOURCES} ${BROWSER_SOURCES})
target_link_libraries(farm_browser PUBLIC farm_engine)
target_compile_options(farm_browser PRIVATE ${FARM_BROWSER_FLAGS})
target_include_directories(farm_browser SYSTEM PRIVATE ${FARM_BROWSER_HEADERS}/stb)

set(FARM_BROWSER_LINK
    -fexceptions
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free
    -sEXPORTED_RUNTIME_METHODS=callMain)

# CMake knows no whole-archive link for emscripten; its linker takes the GNU spelling.
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE
    "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
set(CMAKE_CXX_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)

# The page's program: its own main, the autopilot, and the packed content and fonts
# (build/web/farm.data, loaded by the page before the program starts).
# The address options' parser (CLI11, slow to compile) is compiled once, for the page and for its
# tests.
add_library(farm_page_options STATIC ${CMAKE_SOURCE_DIR}/app/browser/page_options.cpp)
target_link_libraries(farm_page_options PUBLIC farm_engine)
target_compile_options(farm_page_options PRIVATE ${FARM_BROWSER_FLAGS})
farm_sources(PAGE_SOURCES app/browser app/autopilot)
list(FILTER PAGE_SOURCES EXCLUDE REGEX "/app/browser/page_options\\.cpp$")
add_executable(farm_web ${PAGE_SOURCES})
target_link_libraries(farm_web PRIVATE farm_game farm_browser farm_page_options)
farm_link_whole(farm_web)
target_compile_options(farm_web PRIVATE ${FARM_BROWSER_FLAGS})
set(FARM_FONTS /usr/share/fonts/truetype/dejavu)
target_link_options(farm_web PRIVATE ${FARM_BROWSER_LINK}
    -sENVIRONMENT=web
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sINVOKE_RUN=1
    -sFORCE_FILESYSTEM=1
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${FARM_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${FARM_FONTS}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
set_target_properties(farm_web PROPERTIES OUTPUT_NAME farm SUFFIX .js)
# The packed content is made by the link: any change to a content file links again.
file(GLOB_RECURSE FARM_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set_property(TARGET farm_web APPEND PROPERTY LINK_DEPENDS ${FARM_CONTENT_FILES})

# The store's tests under node, against a localStorage of the test's own (tests/platform/browser).
if(FARM_TESTS)
  set(GTEST_SOURCE /usr/src/googletest/googletest)
  add_library(farm_browser_gtest STATIC ${GTEST_SOURCE}/src/gtest-all.cc)
  target_include_directories(farm_browser_gtest SYSTEM PUBLIC ${GTEST_SOURCE}/include
                             PRIVATE ${GTEST_SOURCE})
  target_compile_options(farm_browser_gtest PRIVATE -fexceptions -w)
  file(GLOB_RECURSE BROWSER_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/platform/browser/*.cpp)
  # The page's address options are parsed by the program's own code, tested here too.
  add_executable(farm_browser_tests ${BROWSER_TESTS} ${GTEST_SOURCE}/src/gtest_main.cc)
  target_link_libraries(farm_browser_tests PRIVATE farm_browser farm_page_options farm_browser_gtest)
  target_include_directories(farm_browser_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(farm_browser_tests PRIVATE ${FARM_BROWSER_FLAGS})
  # Its code is compiled as the page's is; the link leaves out the whole-program optimisation,
  # which is for what the page downloads and costs the test most of its build.
  target_link_options(farm_browser_tests PRIVATE ${FARM_BROWSER_LINK} -O1
      -sENVIRONMENT=node -sNODERAWFS=0
      "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/tests/platform/browser/local_storage_stand_in.js")
endif()

include(${CMAKE_SOURCE_DIR}/cmake/precompiled_headers.cmake)
