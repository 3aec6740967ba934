# The sanitizer a build has, set by the presets: none, address-undefined
# (AddressSanitizer with UndefinedBehaviorSanitizer, halting on the first
# report) or thread. Every target of the build is compiled and linked with
# it; with the fuzzers on, also with libFuzzer's coverage.
set(ORVANE_SANITIZER none CACHE STRING "Sanitizer of the build: none, address-undefined or thread")
set_property(CACHE ORVANE_SANITIZER PROPERTY STRINGS none address-undefined thread)

if(ORVANE_SANITIZER STREQUAL "address-undefined")
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
elseif(ORVANE_SANITIZER STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT ORVANE_SANITIZER STREQUAL "none")
  message(FATAL_ERROR "ORVANE_SANITIZER is ${ORVANE_SANITIZER}: none, address-undefined or thread")
endif()

if(ORVANE_BUILD_FUZZERS)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
