include(GNUInstallDirs)

# The game installs stripped: its debug information is most of its size and a player has no use for it. The
# build tree keeps the unstripped program for debugging.
install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)")
install(TARGETS varnhold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/install/varnhold.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/install/varnhold.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/install/varnhold.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The content the game reads at run time; the art's sources stay behind, their baked pages go instead.
set(VH_SHARE ${CMAKE_INSTALL_DATADIR}/varnhold)
foreach(folder balance texts figures effects settings templates scenes catalogue sounds audio)
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/assets/${folder})
        install(DIRECTORY assets/${folder} DESTINATION ${VH_SHARE}/assets)
    endif()
endforeach()
install(DIRECTORY ${VH_BAKED_ART_DIR}/ DESTINATION ${VH_SHARE}/assets/atlas
        FILES_MATCHING PATTERN "*.png" PATTERN "*.json")
# The engine's test scene, shown by `--test-scene` in place of the game.
install(DIRECTORY tests/scene/ DESTINATION ${VH_SHARE}/test_scene)
