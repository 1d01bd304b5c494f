include(GNUInstallDirs)

install(TARGETS varnhold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES assets/install/varnhold.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/install/varnhold.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES assets/install/varnhold.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# TODO(Bake): the baked atlases and the content folders join the install under share/varnhold once the bake step lands.
