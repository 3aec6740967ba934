# The web build (emscripten): a program is NAME.js and NAME.wasm, started by a
# page of its own, NAME.html (platform/web/page.html.in), which also loads the
# program's files into its file system's working folder from
# orvane-shaders.data, packed by emscripten's file packager.
set(ORVANE_WEB_LINK_OPTIONS
  # The polling message loop stays as it is: the layer unwinds to the browser
  # at each swap and at each PeekMessageA with no frame swapped since.
  -sASYNCIFY
  # exit() ends the runtime and hands its code to Module.onExit.
  -sEXIT_RUNTIME=1
  # The files come from a package loaded by a script of its own.
  -sFORCE_FILESYSTEM=1
  # The page makes the canvas's WebGL context: alpha, which copying the back
  # buffer as RGBA needs, and no antialiasing, as the desktop's pixel format.
  -sGL_PREINITIALIZED_CONTEXT=1
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(ORVANE_WEB_FILE_PACKAGER ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)

# The program's page beside its .js and .wasm.
function(orvane_web_program target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE ${ORVANE_WEB_LINK_OPTIONS})
  set(ORVANE_WEB_PROGRAM ${target})
  configure_file(${PROJECT_SOURCE_DIR}/platform/web/page.html.in ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${target}.html
                 @ONLY)
endfunction()

# orvane_web_shader_package(TARGET FOLDER FILE...): FOLDER/orvane-shaders.data
# and its loader orvane-shaders.js, holding the given files of shaders/ in
# the working folder, built with TARGET.
function(orvane_web_shader_package target folder)
  set(sources ${ARGN})
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/shaders/)
  add_custom_command(
    OUTPUT ${folder}/orvane-shaders.data ${folder}/orvane-shaders.js
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
      ${Python3_EXECUTABLE} ${ORVANE_WEB_FILE_PACKAGER} ${folder}/orvane-shaders.data --preload ${ARGN}
      --js-output=${folder}/orvane-shaders.js
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/shaders
    DEPENDS ${sources}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "${folder}" package)
  add_custom_target(${target}_shaders_${package} DEPENDS ${folder}/orvane-shaders.data ${folder}/orvane-shaders.js)
  add_dependencies(${target} ${target}_shaders_${package})
endfunction()
