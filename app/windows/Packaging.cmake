# SPDX-License-Identifier: MIT

# `cmake --build --preset windows --target package` makes the installer
# autobus-<version>-win64.exe with NSIS: the program and its licence in Program Files\Autobus,
# a Start-menu entry and an uninstaller; `autobus-<version>-win64.exe /S` installs silently. Beside
# it autobus-<version>-win64.zip holds the same two files, for running the program uninstalled.
set(CPACK_PACKAGE_NAME autobus)
set(CPACK_PACKAGE_VENDOR "The Autobus developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "One-window program that paints a bus whose wheels turn")
set(CPACK_PACKAGE_FILE_NAME autobus-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Autobus)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Autobus)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR NSIS ZIP)
# The zip's files at its top: Explorer unpacks it into a folder of its name already.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The NSIS code below reaches cpack as written, backslashes and dollars included.
set(CPACK_VERBATIM_VARIABLES ON)

# The installer's version resource: the project's version, four numbers in the fixed part, and
# the copyright and licence that LICENSE names.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE licence LIMIT_COUNT 1)
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE copyright REGEX "^Copyright " LIMIT_COUNT 1)
if(NOT licence MATCHES "^(.+) License$" OR copyright STREQUAL "")
  message(FATAL_ERROR "LICENSE: no licence's name in its first line or no copyright line")
endif()
set(legalCopyright "${copyright}, ${CMAKE_MATCH_1} licence")
string(REPLACE . ";" versionNumbers ${PROJECT_VERSION}.0.0.0)
list(SUBLIST versionNumbers 0 4 versionNumbers)
list(JOIN versionNumbers . versionNumbers)

# The top of CPack's script. NSIS makes 32-bit installers unless told; one of those would write
# to the 32-bit views of Program Files and the registry, and a Wine without 32-bit support runs
# it as a silent no-op. Then Installer.nsh with the names it needs, and the version resource.
set(CPACK_NSIS_DEFINES "Target amd64-unicode
!define AUTOBUS_REGISTRY_KEY \"${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\"
!define AUTOBUS_VENDOR \"${CPACK_PACKAGE_VENDOR}\"
!include \"${CMAKE_CURRENT_LIST_DIR}/Installer.nsh\"
VIProductVersion ${versionNumbers}
VIFileVersion ${versionNumbers}
VIAddVersionKey ProductName \"Autobus\"
VIAddVersionKey CompanyName \"${CPACK_PACKAGE_VENDOR}\"
VIAddVersionKey FileDescription \"Autobus Setup\"
VIAddVersionKey FileVersion \"${PROJECT_VERSION}\"
VIAddVersionKey ProductVersion \"${PROJECT_VERSION}\"
VIAddVersionKey LegalCopyright \"${legalCopyright}\"")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Autobus)
set(CPACK_NSIS_DISPLAY_NAME Autobus)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_PACKAGE_EXECUTABLES autobus Autobus)
set(CPACK_NSIS_MUI_ICON ${PROJECT_BINARY_DIR}/icons/autobus.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_BINARY_DIR}/icons/autobus.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME autobus.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# An installed version is uninstalled in the install section (Installer.nsh), not as CPack's
# CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL does before the first page, where cancelling
# the installer then left nothing installed.
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "!insertmacro autobusRemoveInstalledVersion")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro autobusCompleteUninstallEntry")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro autobusRemoveVendorKey")
# Where the installer and the zip are made, for their tests.
set_property(GLOBAL PROPERTY AUTOBUS_INSTALLER ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.exe)
set_property(GLOBAL PROPERTY AUTOBUS_PORTABLE ${PROJECT_BINARY_DIR}/${CPACK_PACKAGE_FILE_NAME}.zip)
include(CPack)
