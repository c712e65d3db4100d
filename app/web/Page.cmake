# SPDX-License-Identifier: MIT

# autobus_web_page(<target> <folder>): the program <target> as a web page in <folder>:
# autobus.html with its style sheet in it, its script autobus.js, its module autobus.wasm and
# the module's function names autobus.symbols; static files that any web server serves.
function(autobus_web_page target folder)
  set(here ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME autobus RUNTIME_OUTPUT_DIRECTORY ${folder})
  # The debug log's backtraces name the functions from autobus.symbols, which only a page with
  # ?debug-log fetches: the module itself carries no names, a fifth less to load and compile.
  target_link_options(${target} PRIVATE --emit-symbol-map -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1)
  # The script is a function the page calls once the module is compiled, not code run as the
  # page is read.
  target_link_options(${target} PRIVATE -sMODULARIZE=1 -sEXPORT_NAME=autobusModule)
  target_link_options(${target} PRIVATE "SHELL:--extern-pre-js ${here}/EagerScript.js")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E rename ${folder}/autobus.js.symbols ${folder}/autobus.symbols
    COMMAND ${CMAKE_COMMAND} -DPAGE=${here}/autobus.html -DSTYLE_SHEET=${here}/autobus.css
      -DOUTPUT=${folder}/autobus.html -P ${here}/InlinePage.cmake
    VERBATIM)
  # A change to the page or its style sheet makes the page anew.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${here}/autobus.html ${here}/autobus.css
    ${here}/InlinePage.cmake ${here}/EagerScript.js)
endfunction()
