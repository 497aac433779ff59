# Builds one translation unit per header that includes nothing but that
# header, so a header that leans on an include made before it fails here.
# Only the compiler's verdict matters (the objects are never linked), so it
# compiles without optimisation or debug information, and never with a
# precompiled header, which would hide the very includes it checks. A build
# made only to run tests (the sanitizer build) turns it off.
option(VEX_HEADER_CHECK "Compile every header on its own" ON)
function(vex_add_header_check target library headers)
  if(NOT VEX_HEADER_CHECK)
    return()
  endif()
  set(sources)
  foreach(header ${headers})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${header})
    string(MAKE_C_IDENTIFIER ${rel} id)
    set(src ${CMAKE_BINARY_DIR}/header_check/${id}.cpp)
    set(content "#include \"${rel}\"\n")
    if(EXISTS ${src})
      file(READ ${src} old)
    else()
      set(old "")
    endif()
    if(NOT old STREQUAL content)
      file(WRITE ${src} "${content}")
    endif()
    list(APPEND sources ${src})
  endforeach()
  if(sources)
    add_library(${target} OBJECT ${sources})
    target_link_libraries(${target} PRIVATE ${library})
    target_compile_options(${target} PRIVATE -O0 -g0)
  endif()
endfunction()
