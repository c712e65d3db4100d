# SPDX-License-Identifier: MIT

# The hardening Debian builds its packages with: position-independent executables, and in
# release builds the strong stack protector, FORTIFY_SOURCE=2 and full RELRO with BIND_NOW.
option(AUTOBUS_HARDENING "Build with the hardening flags Debian uses" ON)
if(NOT AUTOBUS_HARDENING)
  return()
endif()

set(release "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
if(WIN32)
  # ASLR with high entropy and DEP; the stack protector, whose driver links libssp when it sees
  # the flag at the link too.
  add_compile_options("$<${release}:-fstack-protector-strong>" -Wformat -Werror=format-security)
  add_link_options("$<${release}:-fstack-protector-strong>" LINKER:--dynamicbase LINKER:--high-entropy-va
    LINKER:--nxcompat)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options("$<${release}:-fstack-protector-strong>" -Wformat -Werror=format-security)
add_link_options("$<${release}:LINKER:-z,relro,-z,now>")
# FORTIFY needs the optimiser, and stays out of sanitizer builds: its checked string functions
# would go around the sanitizers' own checks. -U first, for compilers that define it already.
if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  add_compile_options("$<${release}:-U_FORTIFY_SOURCE>" "$<${release}:-D_FORTIFY_SOURCE=2>")
endif()
