# Refuses every #include below src/ that points up the layer order of
# docs/architecture.md. Run as `cmake -DSOURCE_DIR=<root> -P LayerCheck.cmake`
# (the build and the `layering` test do); with -DSELF_TEST=ON it also feeds
# itself a reverse include and fails when that is not refused.
#
# Ranks: a file may include headers of its own rank or lower. The engine's
# services share one rank; every game folder has its own, and a game folder
# includes only the folders cmake/GameFolders.cmake says it uses. The frame
# loop (engine/runtime) and the SDL backend rank above the game: the programs
# and tests drive the game with them, the game never reaches for them.

cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "LayerCheck: SOURCE_DIR is not set")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/GameFolders.cmake)
set(GAME_FOLDERS ${PRANKO_GAME_FOLDERS})
foreach(f ${GAME_FOLDERS})
  pranko_game_reach(${f} REACH_${f})
endforeach()

# Rank of a path below src/ ("engine/core/Log.h", "game/nav/Zone.cpp", ...);
# -1 for paths the check does not rank (the program's own sources, tools).
function(layer_rank path out)
  set(r -1)
  if(path MATCHES "^engine/(core|math)/")
    set(r 0)
  elseif(path MATCHES "^engine/runtime/")
    set(r 60)
  elseif(path MATCHES "^engine/sdl/")
    set(r 61)
  elseif(path MATCHES "^engine/")
    set(r 1)
  elseif(path MATCHES "^framework/")
    set(r 4)
  elseif(path MATCHES "^common/")
    set(r 5)
  elseif(path MATCHES "^game/([a-z]+)/")
    list(FIND GAME_FOLDERS "${CMAKE_MATCH_1}" i)
    if(i LESS 0)
      set(r 99)  # an unknown folder is refused below
    else()
      math(EXPR r "10 + ${i}")
    endif()
  elseif(path MATCHES "^game/")
    set(r 50)  # the registration above every folder
  endif()
  set(${out} ${r} PARENT_SCOPE)
endfunction()

# Appends one line per refused include of `text` (the file `rel`) to `out`.
function(check_text rel text out)
  set(problems "")
  layer_rank("${rel}" own)
  if(rel MATCHES "^game/([a-z]+)/" AND own EQUAL 99)
    list(APPEND problems "${rel}: folder game/${CMAKE_MATCH_1} has no place in the layer order")
  endif()
  string(REGEX MATCHALL "#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]" incs "${text}")
  foreach(inc ${incs})
    string(REGEX REPLACE "^#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]$" "\\1" target "${inc}")
    if(target MATCHES "^SDL" AND NOT rel MATCHES "^(engine/sdl|app)/")
      list(APPEND problems "${rel}: includes <${target}>, but only engine/sdl talks to SDL")
      continue()
    endif()
    if(own LESS 0)
      continue()
    endif()
    layer_rank("${target}" theirs)
    if(theirs LESS 0)
      continue()
    endif()
    # engine/sdl and engine/runtime sit side by side above the services.
    if(own EQUAL 60 AND theirs EQUAL 61)
      set(theirs 99)
    endif()
    if(theirs GREATER own)
      list(APPEND problems "${rel}: includes \"${target}\", which lies above it")
    elseif(rel MATCHES "^game/([a-z]+)/" AND target MATCHES "^game/([a-z]+)/")
      # Below in the order is not enough: the folder must name what it uses.
      string(REGEX REPLACE "^game/([a-z]+)/.*" "\\1" from "${rel}")
      string(REGEX REPLACE "^game/([a-z]+)/.*" "\\1" to "${target}")
      if(NOT from STREQUAL to AND NOT to IN_LIST REACH_${from})
        list(APPEND problems "${rel}: includes \"${target}\", but cmake/GameFolders.cmake does not say game/${from} uses game/${to}")
      endif()
    endif()
  endforeach()
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()

if(SELF_TEST)
  check_text("game/nav/Zone.cpp" "#include \"game/level/Level.h\"\n#include \"game/core/Actor.h\"" p1)
  check_text("engine/core/Scene.cpp" "#include \"engine/runtime/Runtime.h\"" p2)
  check_text("engine/gui/Gui.cpp" "#include <SDL.h>" p3)
  check_text("game/level/Level.cpp" "#include \"game/nav/Zone.h\"\n#include \"common/Helpers.h\"" p4)
  check_text("game/hud/HUDClick.cpp" "#include \"engine/runtime/Runtime.h\"" p5)
  check_text("game/nav/Zone.cpp" "#include \"engine/sdl/SdlBackend.h\"" p6)
  check_text("game/items/TrickItem.cpp" "#include \"game/pathdebug/PathDebugPawn.h\"" p7)
  check_text("engine/runtime/Runtime.cpp" "#include \"engine/sdl/SdlBackend.h\"" p8)
  check_text("game/items/TrickItem.cpp" "#include \"game/world/Item.h\"\n#include \"engine/physics/Physics.h\"" p9)
  check_text("game/nav/ZoneSearch.cpp" "#include \"game/world/Door.h\"" p10)
  set(got "")
  foreach(i 1 2 3 4 5 6 7 8 9 10)
    list(LENGTH p${i} n)
    string(APPEND got "${n}")
  endforeach()
  # A game file at the frame loop or the SDL backend is refused, and so is a
  # folder at a lower one it does not say it uses, and the frame loop at the
  # backend beside it, and the navigation at the item model above it.
  if(NOT got STREQUAL "1110111101")
    message(FATAL_ERROR "LayerCheck self test: refusals per case ${got}, expected 1110111101")
  endif()
endif()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
set(all "")
foreach(rel ${files})
  file(READ ${SOURCE_DIR}/src/${rel} text)
  check_text("${rel}" "${text}" problems)
  list(APPEND all ${problems})
endforeach()
if(all)
  list(JOIN all "\n  " lines)
  message(FATAL_ERROR "Layer order broken (see docs/architecture.md):\n  ${lines}")
endif()
