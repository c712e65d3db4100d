# SPDX-License-Identifier: MIT
# The installer's steps beyond CPack's script, which includes this file at its top; Packaging.cmake
# inserts the macros into CPack's sections and defines AUTOBUS_REGISTRY_KEY (the program's
# uninstall entry) and AUTOBUS_VENDOR (the vendor's key under Software).

!include FileFunc.nsh
!include LogicLib.nsh

!define AUTOBUS_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${AUTOBUS_REGISTRY_KEY}"
!define AUTOBUS_VENDOR_KEY "Software\${AUTOBUS_VENDOR}"

# First in the install section, so only once the user has gone through every page: a cancelled
# installer leaves the installed version as it was. The installed version's own uninstaller
# takes it away, so that one installation remains, wherever the user puts the new one.
!macro autobusRemoveInstalledVersion
  ReadRegStr $R0 SHCTX "${AUTOBUS_UNINSTALL_KEY}" "UninstallString"
  ${If} $R0 != ""
    # The entry quotes the path; older ones did not.
    StrCpy $R1 $R0 1
    ${If} $R1 == '"'
      StrCpy $R0 $R0 "" 1
    ${EndIf}
    StrCpy $R1 $R0 1 -1
    ${If} $R1 == '"'
      StrCpy $R0 $R0 -1
    ${EndIf}
    ${GetParent} $R0 $R1
    DetailPrint "Removing the installed version from $R1"
    # _?= runs it in place and waits for it (as a copy of itself it would return at once); so run
    # it cannot delete itself. An entry whose uninstaller is gone is written over below.
    ExecWait '"$R0" /S _?=$R1'
    Delete $R0
    RMDir $R1
  ${EndIf}
!macroend

# Last in the install section, after CPack's own values of the uninstall entry: the size
# Programs and Features shows, and its two flags as the numbers Windows reads (CPack writes
# strings). The size is the one the directory page announced: this package has no components,
# so CPack's one section, the first, holds every file.
!macro autobusCompleteUninstallEntry
  SectionGetSize 0 $R0
  WriteRegDWORD SHCTX "${AUTOBUS_UNINSTALL_KEY}" "EstimatedSize" $R0
  WriteRegDWORD SHCTX "${AUTOBUS_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${AUTOBUS_UNINSTALL_KEY}" "NoRepair" 1
!macroend

# First in the uninstall section: CPack removes the program's key under the vendor's but leaves
# the vendor's, empty. CPack's later removal of the program's key then finds nothing to do.
!macro autobusRemoveVendorKey
  DeleteRegKey SHCTX "${AUTOBUS_VENDOR_KEY}\${AUTOBUS_REGISTRY_KEY}"
  DeleteRegKey /ifempty SHCTX "${AUTOBUS_VENDOR_KEY}"
!macroend
