# Bullet for the browser build: Debian's source package of the installed libbullet-dev, unpacked
# under build/ by scripts/bullet-source.sh, compiled by emscripten as the three libraries (and
# with the include folder) that find_package(Bullet) gives a native build.
if(NOT FARM_BULLET_SOURCE)
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/bullet-source.sh
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT found)
    message(FATAL_ERROR "scripts/bullet-source.sh found no Bullet sources for the browser build")
  endif()
  set(FARM_BULLET_SOURCE ${found} CACHE PATH "Bullet's unpacked source package")
endif()

set(BULLET_INCLUDE_DIRS ${FARM_BULLET_SOURCE}/src)
foreach(part LinearMath BulletCollision BulletDynamics)
  add_library(${part} STATIC ${FARM_BULLET_SOURCE}/src/bt${part}All.cpp)
  target_include_directories(${part} SYSTEM PUBLIC ${BULLET_INCLUDE_DIRS})
  # Its code is not ours: its warnings are not shown.
  target_compile_options(${part} PRIVATE -w)
  set_target_properties(${part} PROPERTIES CXX_STANDARD 17)
endforeach()
target_link_libraries(BulletDynamics PUBLIC BulletCollision)
target_link_libraries(BulletCollision PUBLIC LinearMath)
