# SPDX-License-Identifier: MIT

# autobus_stored_layouts(<target> <file.ui>...)
#   Compiles each Qt Designer file in as the stored layout of the form class its <class>
#   element names (platform/StoredLayout.h), into <target> or, for a library, into every
#   program that links it. The layouts stay data: edited in Designer, they are compiled in
#   anew at the next build.
function(autobus_stored_layouts target)
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_stored_layouts.cpp)
  set(text "// Generated from the stored layouts of ${target} by cmake/StoredLayouts.cmake.\n")
  string(APPEND text "#include \"platform/StoredLayout.h\"\n\nnamespace {\n\n")
  set(index 0)
  foreach(file IN LISTS ARGN)
    get_filename_component(path ${file} ABSOLUTE)
    file(READ ${path} layout)
    string(REGEX MATCH "<class>([A-Za-z_][A-Za-z0-9_]*)</class>" found "${layout}")
    if(NOT found)
      message(FATAL_ERROR "${file}: no <class> names the form class")
    endif()
    set(delimiter "stored-layout")
    string(FIND "${layout}" ")${delimiter}\"" clash)
    if(NOT clash EQUAL -1)
      message(FATAL_ERROR "${file} holds the text )${delimiter}\"")
    endif()
    string(APPEND text "const platform::StoredLayout layout${index}(\"${CMAKE_MATCH_1}\", R\"${delimiter}(${layout})${delimiter}\");\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    math(EXPR index "${index} + 1")
  endforeach()
  string(APPEND text "\n} // namespace\n")
  # Written only when it changes, so that a new configure rebuilds nothing.
  file(WRITE ${generated}.new "${text}")
  file(COPY_FILE ${generated}.new ${generated} ONLY_IF_DIFFERENT)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_sources(${target} PRIVATE ${generated})
  else()
    # A library's own object would be left out of a program that calls nothing in it.
    target_sources(${target} INTERFACE ${generated})
  endif()
endfunction()
