# Packs each top folder of the content and of the generated art into one zip
# bundle of the base game: <OUT>/basegame_<root>_<folder>.zip, its files
# relative to the folder (which is where the game mounts it); the content's
# loose top files go into basegame_content_files.zip, mounted at the top.
# Run as cmake -DCONTENT=<dir> -DGENERATED=<dir> -DOUT=<dir> -P MakeBundles.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
foreach(root content generated)
  if(root STREQUAL content)
    set(dir ${CONTENT})
  else()
    set(dir ${GENERATED})
  endif()
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  # The content's loose top files (the build lists) make one bundle mounted at the top.
  if(root STREQUAL content)
    set(loose "")
    foreach(e ${entries})
      if(NOT IS_DIRECTORY ${dir}/${e})
        list(APPEND loose ${e})
      endif()
    endforeach()
    if(loose)
      execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/basegame_content_files.zip --format=zip ${loose}
        WORKING_DIRECTORY ${dir} RESULT_VARIABLE rc)
      if(NOT rc EQUAL 0)
        message(FATAL_ERROR "cannot pack the loose files of ${dir}")
      endif()
    endif()
  endif()
  foreach(e ${entries})
    if(NOT IS_DIRECTORY ${dir}/${e} OR e STREQUAL "art" OR e STREQUAL "AssetBundles")
      continue()
    endif()
    string(TOLOWER "${e}" lower)
    execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT}/basegame_${root}_${lower}.zip --format=zip .
      WORKING_DIRECTORY ${dir}/${e} RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "cannot pack ${dir}/${e}")
    endif()
  endforeach()
endforeach()
