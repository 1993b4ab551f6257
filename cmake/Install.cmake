# The game finds its assets at ../share/brenova from its own folder, so these places are fixed within the prefix.

install(TARGETS brenova brenova-server DESTINATION bin)
install(DIRECTORY ${BRENOVA_ASSET_DIR} DESTINATION share)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/brenova.desktop DESTINATION share/applications)
install(FILES ${BRENOVA_ASSET_DIR}/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME brenova.png)
