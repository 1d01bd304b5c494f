include(GNUInstallDirs)

install(TARGETS varnhold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/install/varnhold.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/install/varnhold.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/install/varnhold.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The baked atlas pages and their manifests, as the build leaves them.
install(DIRECTORY ${VH_BAKED_ART_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/varnhold/assets/atlas
        FILES_MATCHING PATTERN "*.png" PATTERN "*.json")
# TODO(Install): the content folders (templates, scenes, figures, settings, balance, texts) join the install once the
# game loads them from its data folder.
