# `cmake --install`: the program in bin/, its window part (the desktop module)
# in lib/dome-escape/, its generated pictures and sounds in share/dome-escape/
# (both found by the installed program relative to its own folder), a
# launcher and the icon in the desktop's hicolor sizes. CPack
# makes a Debian package of the same tree: `cpack -G DEB`.
include(GNUInstallDirs)

install(TARGETS dome-escape RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A private module, not a library for others: a folder of the program's own.
set(DOME_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/dome-escape)
if(TARGET dome_desktop)
  install(TARGETS dome_desktop LIBRARY DESTINATION ${DOME_MODULE_DIR})
endif()

if(TARGET dome_assets)
  install(DIRECTORY ${DOME_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dome-escape
          PATTERN ".generated" EXCLUDE)
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/packaging/dome-escape.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  foreach(size 16 32 48 64 128 256)
    install(FILES ${DOME_ASSET_DIR}/Icon/ICON_${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME dome-escape.png)
  endforeach()
endif()

# Where the installed program finds its data, relative to its own folder.
file(RELATIVE_PATH DOME_INSTALLED_ASSETS ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/dome-escape)
if(TARGET dome_sdl)
  target_compile_definitions(dome_sdl PRIVATE DOME_INSTALLED_ASSETS="${DOME_INSTALLED_ASSETS}")
endif()
file(RELATIVE_PATH DOME_INSTALLED_MODULE ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/dome-escape)
target_compile_definitions(dome-escape PRIVATE DOME_INSTALLED_MODULE="${DOME_INSTALLED_MODULE}")

set(CPACK_PACKAGE_NAME dome-escape)
set(CPACK_PACKAGE_VENDOR "Dome Escape developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Escape-room puzzle game: two rooms, one chain of puzzles, an opening dome")
set(CPACK_PACKAGE_CONTACT "Dome Escape developers <developers@dome-escape.example.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The SDL2, SDL2_image, SDL2_mixer and SQLite libraries, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The menu's privacy pages open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
include(CPack)
