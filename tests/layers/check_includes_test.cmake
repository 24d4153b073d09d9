# Runs check_includes.cmake over a small tree with one include of each kind and checks that it
# fails and names exactly the ones that break the layers.
# usage: cmake -DCHECK=<check_includes.cmake> -DWORK_DIR=<scratch folder> -P check_includes_test.cmake

# file | include line | whether the check must name it
set(cases
    "engine/reaches_game.h|#include \"game/roster/roster.h\"|yes"
    "engine/reaches_scenes.cpp|#include \"scenes/ui_kit.h\"|yes"
    "engine/reaches_app.cpp|  #  include \"app/options.h\"|yes"
    "engine/sub/draws.h|#include <SDL2/SDL.h>|yes"
    "engine/own.h|#include \"engine/world.h\"|no"
    "engine/standard.h|#include <vector>|no"
    "engine/remark.h|// #include \"game/roster/roster.h\"|no"
    "game/draws.cpp|#include <SDL.h>|yes"
    "game/menu.h|#include \"imgui.h\"|yes"
    "game/gl.cpp|#include <epoxy/gl.h>|yes"
    "game/reaches_app.cpp|#include \"app/launch.h\"|yes"
    "game/reaches_scenes.h|#include \"scenes/register_scenes.h\"|yes"
    "game/below.cpp|#include \"engine/world.h\"|no"
    "scenes/reaches_app.cpp|#include \"app/race_keys.h\"|yes"
    "scenes/draws.h|#include <imgui.h>|yes"
    "scenes/below.cpp|#include \"game/roster/roster.h\"|no"
    "app/window.cpp|#include <SDL.h>|no")

file(REMOVE_RECURSE "${WORK_DIR}")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  file(WRITE "${WORK_DIR}/${file}" "${line}\n")
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${WORK_DIR} -P "${CHECK}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)

set(faults "")
if(result EQUAL 0)
  string(APPEND faults "the check passed a tree whose includes break the layers\n")
endif()
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 2 named)
  string(FIND "${output}" "${file} includes" at)
  if(named STREQUAL "yes" AND at EQUAL -1)
    string(APPEND faults "the check missed ${file}\n")
  elseif(named STREQUAL "no" AND NOT at EQUAL -1)
    string(APPEND faults "the check named ${file}, which keeps the layers\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}output:\n${output}")
endif()
