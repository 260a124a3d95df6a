# `cmake --install`: the program in bin/ (games/ in the Debian package), its
# window part (the desktop module) in lib/dome-escape/, its generated
# pictures and sounds in share/dome-escape/ (both found by the installed
# program relative to its own folder), a launcher, the AppStream metainfo,
# the manual page and the icon in the desktop's hicolor sizes. The Debian
# packages are made from the same tree by packaging/build-debs.sh.
include(GNUInstallDirs)

install(TARGETS dome-escape RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A private module, not a library for others: a folder of the program's own.
set(DOME_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/dome-escape)
if(TARGET dome_desktop)
  install(TARGETS dome_desktop LIBRARY DESTINATION ${DOME_MODULE_DIR})
endif()

if(TARGET dome_assets)
  install(DIRECTORY ${DOME_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dome-escape
          PATTERN ".generated" EXCLUDE PATTERN "next_pictures.txt" EXCLUDE)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/dome-escape.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/dome-escape.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${DOME_ASSET_DIR}/Icon/ICON_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME dome-escape.png)
  endforeach()
endif()

install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/dome-escape.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Where the installed program finds its data, relative to its own folder.
file(RELATIVE_PATH DOME_INSTALLED_ASSETS ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/dome-escape)
if(TARGET dome_sdl)
  target_compile_definitions(dome_sdl PRIVATE DOME_INSTALLED_ASSETS="${DOME_INSTALLED_ASSETS}")
endif()
file(RELATIVE_PATH DOME_INSTALLED_MODULE ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/dome-escape)
target_compile_definitions(dome-escape PRIVATE DOME_INSTALLED_MODULE="${DOME_INSTALLED_MODULE}")
