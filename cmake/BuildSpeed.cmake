# What keeps a build from a fresh clone short: precompiled headers shared
# between targets, test code compiled for debugging rather than speed, and
# ccache when the machine has it (it pays only on a machine that built before).
#
#   vex_use_pch(<target> DATA|TEST|GUI|GUI_TEST)
#     gives <target> the precompiled header of its kind. The first target of a
#     kind compiles it; every later one reuses that artifact, so all targets of
#     one kind must compile with the same flags and definitions (a target that
#     differs gets "-Winvalid-pch" warnings and builds without it: give it a
#     kind of its own instead).
#   vex_test_code(<target>)
#     marks a target whose sources are tests or test support: compiled at -Og.

option(VEX_PCH "Precompile the headers that nearly every source includes" ON)

# ccache, when present and no launcher was chosen. Sources that use a
# precompiled header are cached only with this sloppiness.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(VEX_CCACHE ccache)
  if(VEX_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${VEX_CCACHE})
  endif()
endif()
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache$")
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

# Standard and toolkit headers only: a project header in here would rebuild
# everything each time it changes.
set(VEX_PCH_DATA
  <cstddef> <cstdint> <cstdlib> <cstring> <climits> <limits> <type_traits>
  <utility> <iterator> <algorithm> <functional> <memory> <string> <vector>
  <map> <set>
  <wx/string.h> <wx/intl.h> <wx/log.h> <wx/stream.h> <wx/mstream.h>
  <wx/filename.h> <wx/datetime.h>)
set(VEX_PCH_TEST ${VEX_PCH_DATA} <gtest/gtest.h>)
set(VEX_PCH_GUI ${VEX_PCH_DATA} <wx/wx.h> <wx/xrc/xmlres.h>)
set(VEX_PCH_GUI_TEST ${VEX_PCH_GUI} <gtest/gtest.h>)

function(vex_use_pch target kind)
  if(NOT VEX_PCH)
    return()
  endif()
  if(NOT DEFINED VEX_PCH_${kind})
    message(FATAL_ERROR "vex_use_pch: unknown kind ${kind} (DATA, TEST, GUI or GUI_TEST)")
  endif()
  get_property(owner GLOBAL PROPERTY VEX_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${VEX_PCH_${kind}})
    set_property(GLOBAL PROPERTY VEX_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

# Test code is most of the sources and its optimisation buys nothing: -Og
# compiles in about half the time of -O2 and keeps it debuggable. The
# libraries it checks keep the build type's flags.
function(vex_test_code target)
  target_compile_options(${target} PRIVATE -Og)
endfunction()
