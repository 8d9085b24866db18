# The game folders below src/game, bottom up, and the folders each one uses.
# The one place of the order: src/CMakeLists.txt builds a library per folder
# linking exactly what it uses, and cmake/LayerCheck.cmake refuses an include
# of a game folder that is not among them. A folder uses only folders listed
# before it; one that does not exist yet keeps its place.
set(PRANKO_GAME_FOLDERS
  progress core animation nav world pathdebug items routine characters level hud scripts frontend demo)

set(PRANKO_GAME_USES_progress "")
set(PRANKO_GAME_USES_core progress)
set(PRANKO_GAME_USES_animation core)
set(PRANKO_GAME_USES_nav core)
set(PRANKO_GAME_USES_world core animation nav)
set(PRANKO_GAME_USES_pathdebug world)
set(PRANKO_GAME_USES_items core animation world)
set(PRANKO_GAME_USES_routine core animation world items)
set(PRANKO_GAME_USES_characters core animation world items routine)
set(PRANKO_GAME_USES_level progress core animation world items characters)
set(PRANKO_GAME_USES_hud core animation world items routine characters level)
set(PRANKO_GAME_USES_scripts core animation world items routine characters level hud)
set(PRANKO_GAME_USES_frontend progress core animation world characters level hud)
set(PRANKO_GAME_USES_demo core animation world pathdebug routine)

# `out` = every folder `folder` reaches through its uses, nearest first.
function(pranko_game_reach folder out)
  set(reach "")
  set(todo ${PRANKO_GAME_USES_${folder}})
  while(todo)
    list(POP_FRONT todo f)
    if(NOT f IN_LIST reach)
      list(APPEND reach ${f})
      list(APPEND todo ${PRANKO_GAME_USES_${f}})
    endif()
  endwhile()
  set(${out} ${reach} PARENT_SCOPE)
endfunction()

# Fails when a folder uses one that is not listed before it.
function(pranko_game_folders_check)
  set(seen "")
  foreach(f ${PRANKO_GAME_FOLDERS})
    foreach(u ${PRANKO_GAME_USES_${f}})
      if(NOT u IN_LIST seen)
        message(FATAL_ERROR "cmake/GameFolders.cmake: game/${f} uses game/${u}, which is not listed below it")
      endif()
    endforeach()
    list(APPEND seen ${f})
  endforeach()
endfunction()
pranko_game_folders_check()
