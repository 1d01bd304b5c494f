include(GNUInstallDirs)
# TODO(Install): the desktop file, AppStream file, icon and baked assets join the install once the bake step lands.
