# cmake --install: the game, and what a desktop needs to show it in its menu.

include(GNUInstallDirs)
install(TARGETS whiskerdash)
install(FILES ${ASSETS_OUTPUT_DIR}/icon/whiskerdash.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The menu starts the game by its whole path, so that the prefix's bin need not be on PATH. As the prefix may be given
# only at install (--prefix), the entry is written then.
set(desktop_entry ${CMAKE_CURRENT_BINARY_DIR}/whiskerdash.desktop)
install(CODE "
    set(DESKTOP_ENTRY_TEMPLATE \"${PROJECT_SOURCE_DIR}/packaging/whiskerdash.desktop.in\")
    set(DESKTOP_ENTRY \"${desktop_entry}\")
    set(DESKTOP_ENTRY_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
")
install(SCRIPT cmake/desktop_entry.cmake)
install(FILES ${desktop_entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
