# SPDX-License-Identifier: MIT

# `cmake --build --preset windows --target package` makes the installer
# autobus-<version>-win64.exe with NSIS: the program and its licence in Program Files\Autobus,
# a Start-menu entry and an uninstaller; `autobus-<version>-win64.exe /S` installs silently.
set(CPACK_PACKAGE_NAME autobus)
set(CPACK_PACKAGE_VENDOR "The Autobus developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "One-window program that paints a bus whose wheels turn")
set(CPACK_PACKAGE_FILE_NAME autobus-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Autobus)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Autobus)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR NSIS)
# NSIS makes 32-bit installers unless told; one of those would write to the 32-bit views of
# Program Files and the registry, and a Wine without 32-bit support runs it as a silent no-op.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Autobus)
set(CPACK_NSIS_DISPLAY_NAME Autobus)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES autobus Autobus)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/icons/autobus.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/icons/autobus.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME autobus.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Where the installer is made, for its test.
set_property(GLOBAL PROPERTY AUTOBUS_INSTALLER ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.exe)
include(CPack)
