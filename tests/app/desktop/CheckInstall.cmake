# SPDX-License-Identifier: MIT

# cmake -D BUILD=<build folder> -D PREFIX=<scratch folder> -D APP_ID=<application id> -P CheckInstall.cmake
# Installs into PREFIX and checks what a desktop finds there: the program, a menu entry named
# after the application id that names the program and its icon, the metainfo, the manual
# page, copyright and changelog, the icon in every theme size, the small ones compiled into
# the program, as pixels, as its window icon; and that the installed program starts and stays up.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed: ${failed}")
endif()

set(program ${PREFIX}/bin/autobus)
set(entry ${PREFIX}/share/applications/${APP_ID}.desktop)
foreach(file IN ITEMS ${program} ${entry} ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
    ${PREFIX}/share/man/man1/autobus.1.gz ${PREFIX}/share/doc/autobus/copyright
    ${PREFIX}/share/doc/autobus/changelog.gz)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(STRINGS ${entry} lines)
foreach(wanted IN ITEMS "[Desktop Entry]" "Type=Application" "Exec=autobus" "Icon=autobus")
  if(NOT wanted IN_LIST lines)
    message(FATAL_ERROR "${entry} lacks the line ${wanted}")
  endif()
endforeach()

# Each icon is a PNG whose header gives the size its folder names.
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  set(icon ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/autobus.png)
  if(NOT EXISTS ${icon})
    message(FATAL_ERROR "not installed: ${icon}")
  endif()
  file(READ ${icon} header LIMIT 24 HEX)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(SUBSTRING "${side}" 2 -1 side)
  string(LENGTH "${side}" digits)
  math(EXPR padding "8 - ${digits}")
  string(REPEAT "0" ${padding} zeros)
  set(wantedHeader "89504e470d0a1a0a0000000d49484452${zeros}${side}${zeros}${side}")
  if(NOT header STREQUAL wantedHeader)
    message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG: ${header}")
  endif()
endforeach()

# The window icon is the small sizes' pixels, as make-icon wrote them beside the theme.
file(READ ${BUILD}/icons/autobus.argb windowIcon HEX)
file(READ ${program} programBytes HEX)
string(FIND "${programBytes}" "${windowIcon}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the program does not hold the icon's pixels as its window icon")
endif()

# timeout's 124 says the program was still running after 3 seconds (on the platform every
# test gets, see cmake/AutobusTest.cmake).
execute_process(COMMAND timeout 3 ${program} RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 124)
  message(FATAL_ERROR "the installed program ended early (${status}): ${errors}")
endif()
message(STATUS "installed and started: ${program}")
