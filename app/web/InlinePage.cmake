# SPDX-License-Identifier: MIT

# The page with its style sheet and its script in it, one request each fewer before the module:
#   cmake -DPAGE=... -DSTYLE_SHEET=... -DSCRIPT=... -DOUTPUT=... -P InlinePage.cmake
# A text that would end its element early stops the build rather than break the page.
file(READ ${STYLE_SHEET} AUTOBUS_STYLE_SHEET)
file(READ ${SCRIPT} AUTOBUS_SCRIPT)
string(TOLOWER "${AUTOBUS_STYLE_SHEET}" styleSheet)
string(TOLOWER "${AUTOBUS_SCRIPT}" script)
string(FIND "${styleSheet}" "</style" styleEnd)
string(FIND "${script}" "</script" scriptEnd)
string(FIND "${script}" "<!--" commentStart)
if(NOT styleEnd EQUAL -1 OR NOT scriptEnd EQUAL -1 OR NOT commentStart EQUAL -1)
  message(FATAL_ERROR "${STYLE_SHEET} or ${SCRIPT} holds the end of its element; it cannot go into the page")
endif()
configure_file(${PAGE} ${OUTPUT} @ONLY)
