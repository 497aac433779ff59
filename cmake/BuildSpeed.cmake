# What keeps a build from a fresh clone short: precompiled headers shared
# between targets, test code compiled for debugging rather than speed, and
# ccache when the machine has it (it pays only on a machine that built before).
#
#   vex_use_pch(<target> DATA|TEST|GUI|GUI_TEST)
#     gives <target> the precompiled header of its kind, compiled once and
#     reused by every target of the kind. GCC takes a precompiled header only
#     under the flags and macros it was made with: a target may add macros of
#     its own (private definitions are fine) but must not change the optimiser
#     level or a macro the toolkit headers read; if it does, the build stops
#     with an "invalid-pch" error naming the difference.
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

# The data library makes its own header (it must carry no private
# definitions); the other kinds are made by a target of one empty source
# that carries only what the kind builds on, so no private macro of a real
# target gets into it.
set(VEX_PCH_BASES_TEST vexdata GTest::gtest)
set(VEX_PCH_BASES_GUI vexdata)
set(VEX_PCH_BASES_GUI_TEST vexdata GTest::gtest)

function(vex_pch_owner kind out)
  get_property(owner GLOBAL PROPERTY VEX_PCH_OWNER_${kind})
  if(NOT owner)
    string(TOLOWER vex_pch_${kind} owner)
    set(src ${CMAKE_BINARY_DIR}/${owner}.cpp)
    if(NOT EXISTS ${src})
      file(WRITE ${src} "// Compiles the precompiled header of its kind; holds no code.\n")
    endif()
    add_library(${owner} OBJECT ${src})
    target_link_libraries(${owner} PRIVATE ${VEX_PCH_BASES_${kind}})
    target_precompile_headers(${owner} PRIVATE ${VEX_PCH_${kind}})
    if(kind MATCHES "TEST")
      vex_test_code(${owner})
    endif()
    vex_gui_free(${owner} ${kind})
    set_property(GLOBAL PROPERTY VEX_PCH_OWNER_${kind} ${owner})
  endif()
  set(${out} ${owner} PARENT_SCOPE)
endfunction()

# The data library, its tools and its tests are built against wx base
# alone, as wx-config's base flags do: a GUI header there fails to compile
# instead of quietly tying the library to a toolkit. The editor's kinds keep
# the GUI.
function(vex_gui_free target kind)
  if(kind STREQUAL DATA OR kind STREQUAL TEST)
    target_compile_definitions(${target} PRIVATE wxUSE_GUI=0)
  endif()
endfunction()

function(vex_use_pch target kind)
  vex_gui_free(${target} ${kind})
  if(NOT VEX_PCH)
    return()
  endif()
  if(NOT DEFINED VEX_PCH_${kind})
    message(FATAL_ERROR "vex_use_pch: unknown kind ${kind} (DATA, TEST, GUI or GUI_TEST)")
  endif()
  # A header that silently goes unused costs minutes in every build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Werror=invalid-pch)
  endif()
  if(kind STREQUAL DATA AND target STREQUAL vexdata)
    target_precompile_headers(vexdata PRIVATE ${VEX_PCH_DATA})
    return()
  elseif(kind STREQUAL DATA)
    set(owner vexdata)
  else()
    vex_pch_owner(${kind} owner)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${owner})
endfunction()

# Test code is most of the sources and its optimisation buys nothing: -Og
# compiles in about half the time of -O2 and keeps it debuggable. The
# libraries it checks keep the build type's flags.
function(vex_test_code target)
  target_compile_options(${target} PRIVATE -Og)
endfunction()
