# cmake --install: the game, and what a desktop needs to show it in its menu.

include(GNUInstallDirs)
install(TARGETS whiskerdash)
install(FILES packaging/whiskerdash.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ASSETS_OUTPUT_DIR}/icon/whiskerdash.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
