# What `cmake --install` puts where: the program in bin/, the content and the
# generated art in share/pranko/ (found from the program as ../share/pranko),
# the desktop entry, icons, metainfo and man page where desktops look.
include(GNUInstallDirs)

set(PRANKO_METAINFO_URLS "")
if(PRANKO_HOMEPAGE_URL)
  string(APPEND PRANKO_METAINFO_URLS "  <url type=\"homepage\">${PRANKO_HOMEPAGE_URL}</url>\n")
endif()
if(PRANKO_CONTACT_URL MATCHES "^https?://")
  string(APPEND PRANKO_METAINFO_URLS "  <url type=\"contact\">${PRANKO_CONTACT_URL}</url>\n")
endif()
set(PRANKO_DIST_DIR ${CMAKE_BINARY_DIR}/dist)
configure_file(${CMAKE_SOURCE_DIR}/dist/pranko.metainfo.xml.in ${PRANKO_DIST_DIR}/${PRANKO_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/pranko.6 ${PRANKO_DIST_DIR}/pranko.6 @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/dist/pranko.desktop ${PRANKO_DIST_DIR}/${PRANKO_APP_ID}.desktop COPYONLY)

set(PRANKO_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/pranko)
if(TARGET pranko)
  install(TARGETS pranko RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
# The platform library goes to the library folder; the framework finds it
# from the program as ../<libdir>.
if(TARGET CoreFrameworkNative AND TARGET framework)
  install(TARGETS CoreFrameworkNative LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
  target_compile_definitions(framework PRIVATE PRANKO_INSTALL_LIBDIR="${CMAKE_INSTALL_LIBDIR}")
endif()
# The art descriptions are the generator's input, not the game's.
install(DIRECTORY ${PRANKO_CONTENT_DIR}/ DESTINATION ${PRANKO_INSTALL_DATA}/content
  PATTERN "art" EXCLUDE)
install(DIRECTORY ${PRANKO_GENERATED_DIR}/ DESTINATION ${PRANKO_INSTALL_DATA}/generated
  PATTERN ".artgen-stamp" EXCLUDE
  PATTERN "preview.png" EXCLUDE)
install(DIRECTORY ${PRANKO_GENERATED_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${PRANKO_DIST_DIR}/${PRANKO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PRANKO_DIST_DIR}/${PRANKO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PRANKO_DIST_DIR}/pranko.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/LICENSE-ART.md ${CMAKE_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
