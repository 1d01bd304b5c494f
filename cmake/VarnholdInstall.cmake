include(GNUInstallDirs)
# The baked atlas pages and their manifests, as the build leaves them.
install(DIRECTORY ${VH_BAKED_ART_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/varnhold/assets/atlas
        FILES_MATCHING PATTERN "*.png" PATTERN "*.json")
# TODO(Install): the desktop file, AppStream file and icon join the install with the game's programs.
