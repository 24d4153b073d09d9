# Fails when a file of engine/, game/ or scenes/ includes a layer above its own or a window
# library. The layers include downwards only (app, scenes, game, engine), and only app/ draws.
# usage: cmake -DSOURCE_DIR=<folder that holds engine/ game/ scenes/> -P check_includes.cmake

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "check_includes: SOURCE_DIR '${SOURCE_DIR}' is not a folder")
endif()

# What each layer's files may not include, as beginnings of the included path.
set(window_libraries SDL imgui epoxy/ GL/)
set(engine_forbidden game/ scenes/ app/ ${window_libraries})
set(game_forbidden scenes/ app/ ${window_libraries})
set(scenes_forbidden app/ ${window_libraries})

set(violations 0)
foreach(layer engine game scenes)
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}"
       "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" quoted "${line}")
      set(included "${CMAKE_MATCH_1}")
      foreach(forbidden IN LISTS ${layer}_forbidden)
        string(FIND "${included}" "${forbidden}" at)
        if(at EQUAL 0)
          message("${file} includes ${quoted}: ${layer}/ may not include ${forbidden}")
          math(EXPR violations "${violations} + 1")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(violations GREATER 0)
  message(FATAL_ERROR "${violations} include(s) break the layers")
endif()
