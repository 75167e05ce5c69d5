# The program finds its assets from where it stands, so these two folders are fixed and the prefix is free.
install(TARGETS brinkfall DESTINATION bin)
install(DIRECTORY ${ASSETS_DIR}/ DESTINATION share/brinkfall)

install(FILES assets/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME ${APP_ID}.svg)
install(FILES ${ASSETS_DIR}/art/app/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME ${APP_ID}.png)
install(FILES packaging/${APP_ID}.desktop DESTINATION share/applications)
install(FILES packaging/${APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/brinkfall.6 DESTINATION share/man/man6)
