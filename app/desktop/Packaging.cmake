# `cpack -G DEB` in a build folder makes a Debian package of what `cmake --install` installs.
set(CPACK_PACKAGE_NAME autobus)
set(CPACK_PACKAGE_VENDOR "Autobus developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Paints a bus with windows and faces whose wheels turn")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A one-window drawing program: type how many windows and faces the bus has, press Autobus, "
  "and the bus appears on an aqua sky with its wheels turning. The interface is in Slovak.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY autobus)
set(CPACK_PACKAGE_CONTACT "Autobus developers <developers@autobus.invalid>")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The Qt 6 libraries the program links, and the platform plugins that let it open a window.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libc6, libstdc++6, libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6uitools6 (>= 6.4), qt6-qpa-plugins")
include(CPack)
