# SPDX-License-Identifier: MIT

# The page with its style sheet in it, one request fewer before the window:
#   cmake -DPAGE=... -DSTYLE_SHEET=... -DOUTPUT=... -P InlinePage.cmake
# A text that would end its element early stops the build rather than break the page.
file(READ ${STYLE_SHEET} AUTOBUS_STYLE_SHEET)
string(TOLOWER "${AUTOBUS_STYLE_SHEET}" styleSheet)
string(FIND "${styleSheet}" "</style" styleEnd)
if(NOT styleEnd EQUAL -1)
  message(FATAL_ERROR "${STYLE_SHEET} holds the end of its element; it cannot go into the page")
endif()
configure_file(${PAGE} ${OUTPUT} @ONLY)
