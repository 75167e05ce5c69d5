install(TARGETS brinkfall DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${ASSETS_DIR}/ DESTINATION ${INSTALL_ASSETS_DIR})

# What desktops look for stays in the shared data folder, even where the game's own data goes elsewhere.
set(shared ${CMAKE_INSTALL_DATAROOTDIR})
install(FILES assets/art/app/icon.svg DESTINATION ${shared}/icons/hicolor/scalable/apps RENAME ${APP_ID}.svg)
install(FILES ${ASSETS_DIR}/art/app/icon.png DESTINATION ${shared}/icons/hicolor/256x256/apps RENAME ${APP_ID}.png)
install(FILES packaging/${APP_ID}.desktop DESTINATION ${shared}/applications)
install(FILES packaging/${APP_ID}.metainfo.xml DESTINATION ${shared}/metainfo)
install(FILES packaging/brinkfall.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
