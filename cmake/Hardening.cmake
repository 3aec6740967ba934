# The hardening Debian builds its programs with (dpkg-buildflags with
# hardening=+all), on the programs and on every library of ours linked into
# it: a strong stack protector, read-only relocations bound at start-up
# (-z relro -z now), a position-independent executable, and libc's
# fortified calls. Fortification needs an optimised build and stays out of
# the sanitizer builds, whose checks overlap it. None of it applies to
# WebAssembly, whose code and return addresses lie outside the memory the
# program can write, and whose runtime has no stack-protector guard.
if(WIN32 OR EMSCRIPTEN)
  return()
endif()
include(CheckPIESupported)
check_pie_supported()
foreach(target orvane-demo orvane-message-box app window shader platform platform_entry orvane_math)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_options(${target} PRIVATE -fstack-protector-strong)
  if(ORVANE_SANITIZER STREQUAL "none")
    # Undefined first: some compilers define another level of their own.
    target_compile_options(${target} PRIVATE
      "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
  endif()
endforeach()
foreach(program orvane-demo orvane-message-box)
  target_link_options(${program} PRIVATE LINKER:-z,relro LINKER:-z,now)
endforeach()
