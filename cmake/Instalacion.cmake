# What `cmake --install` puts under the prefix: the program as bin/velmora
# (the name the desktop entry runs), its program folder as share/velmora
# (found from bin/ by Carpeta_Programa), its icon in the hicolor theme, and
# the desktop entry and the MIME type that associate ".vel" files with it.
# The work-file type is registered with the desktop once, here; nothing is
# written at each start.
include(GNUInstallDirs)

if(TARGET Velmora)
  install(PROGRAMS $<TARGET_FILE:Velmora> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME velmora)
  # The date of the program's build, which the splash shows: written when
  # the program is linked (app/shell/CMakeLists.txt), installed into its
  # program folder.
  install(FILES ${CMAKE_BINARY_DIR}/Date.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora)
endif()
# The LiDAR converters with their Node scripts and packages, out of the PATH.
if(TARGET las2txt AND TARGET e572las)
  install(PROGRAMS $<TARGET_FILE:las2txt> $<TARGET_FILE:e572las> DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/velmora)
  install(FILES ${CMAKE_SOURCE_DIR}/platform/lidar/laz_a_las.js ${CMAKE_SOURCE_DIR}/platform/lidar/e57_a_las.mjs
          DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/velmora)
  install(DIRECTORY ${CMAKE_SOURCE_DIR}/tools/lidar/node_modules DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/velmora
          OPTIONAL)
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/velmora
        PATTERN "velmora.desktop" EXCLUDE
        PATTERN "velmora-mime.xml" EXCLUDE
        PATTERN "velmora.svg" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/resources/velmora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/resources/velmora.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/resources/velmora-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
