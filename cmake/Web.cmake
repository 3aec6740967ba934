# The web build (emscripten): a program is NAME.js and NAME.wasm, started by a
# page of its own, NAME.html (platform/web/page.html.in), which also loads the
# program's files into its file system's working folder from
# orvane-shaders.data, packed by emscripten's file packager.
# Optimised for size: the page downloads the program before it starts.
add_compile_options(-Oz)
set(ORVANE_WEB_LINK_OPTIONS
  -Oz
  # The polling message loop stays as it is: the layer unwinds to the browser
  # at each swap and at each PeekMessageA with no frame swapped since.
  -sASYNCIFY
  -sASYNCIFY_IMPORTS=NextAnimationFrame
  # SDL's functions are not instrumented: SDL never calls back into the
  # layer, and its own yields are turned off (platform/src/web/BrowserTurns.cpp).
  # Leaving out indirect calls as well (ASYNCIFY_IGNORE_INDIRECT) would save
  # 45 KB more, but then every window procedure, std::function and lambda
  # that can reach a wait would have to be listed by name.
  -sASYNCIFY_REMOVE=SDL_*,Emscripten_*
  # exit() ends the runtime and hands its code to Module.onExit.
  -sEXIT_RUNTIME=1
  # The files come from a package loaded by a script of its own.
  -sFORCE_FILESYSTEM=1
  # The page makes the canvas's WebGL context: alpha, which copying the back
  # buffer as RGBA needs, and no antialiasing, as the desktop's pixel format.
  -sGL_PREINITIALIZED_CONTEXT=1
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # emscripten's small allocator, 8 KB smaller than dlmalloc.
  -sMALLOC=emmalloc)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(ORVANE_GZIP gzip REQUIRED)
find_program(ORVANE_BROTLI brotli REQUIRED DOC "brotli, for the site's .br copies (Debian's brotli)")

# The commands that write FILE.gz and FILE.br beside each FILE, for servers
# that send them with their Content-Encoding (tools/web_server.py).
function(orvane_web_compression_commands out)
  set(commands)
  foreach(file ${ARGN})
    list(APPEND commands COMMAND ${ORVANE_GZIP} -9 -n -k -f ${file} COMMAND ${ORVANE_BROTLI} -q 11 -k -f ${file})
  endforeach()
  set(${out} ${commands} PARENT_SCOPE)
endfunction()
set(ORVANE_WEB_FILE_PACKAGER ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py)

# The program's page beside its .js and .wasm.
function(orvane_web_program target)
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE ${ORVANE_WEB_LINK_OPTIONS})
  set(ORVANE_WEB_PROGRAM ${target})
  # The desktop icon as the page's favicon, inside the page: no request of its own.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/orvane-demo.svg)
  file(READ ${PROJECT_SOURCE_DIR}/packaging/orvane-demo.svg icon)
  string(REGEX REPLACE "<\\?xml[^>]*>|<!--[^>]*-->|\n *" "" icon "${icon}")
  string(REPLACE "\"" "'" icon "${icon}")
  string(REPLACE "#" "%23" ORVANE_WEB_ICON "${icon}")
  set(site ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})
  configure_file(${PROJECT_SOURCE_DIR}/platform/web/page.html.in ${site}/${target}.html @ONLY)
  orvane_web_compression_commands(compress ${site}/${target}.js ${site}/${target}.wasm)
  add_custom_command(TARGET ${target} POST_BUILD ${compress} VERBATIM)
  orvane_web_compression_commands(compress ${site}/${target}.html)
  add_custom_command(OUTPUT ${site}/${target}.html.gz ${site}/${target}.html.br ${compress}
                     DEPENDS ${site}/${target}.html VERBATIM)
  add_custom_target(${target}_page ALL DEPENDS ${site}/${target}.html.gz ${site}/${target}.html.br)
endfunction()

# orvane_web_shader_package(TARGET FOLDER FILE...): FOLDER/orvane-shaders.data
# and its loader orvane-shaders.js, holding the given files of shaders/ in
# the working folder, built with TARGET.
function(orvane_web_shader_package target folder)
  set(sources ${ARGN})
  list(TRANSFORM sources PREPEND ${PROJECT_SOURCE_DIR}/shaders/)
  orvane_web_compression_commands(compress ${folder}/orvane-shaders.data ${folder}/orvane-shaders.js)
  add_custom_command(
    OUTPUT ${folder}/orvane-shaders.data ${folder}/orvane-shaders.js
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
      ${Python3_EXECUTABLE} ${ORVANE_WEB_FILE_PACKAGER} ${folder}/orvane-shaders.data --preload ${ARGN}
      --js-output=${folder}/orvane-shaders.js
    ${compress}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/shaders
    DEPENDS ${sources}
    VERBATIM)
  string(MAKE_C_IDENTIFIER "${folder}" package)
  add_custom_target(${target}_shaders_${package} DEPENDS ${folder}/orvane-shaders.data ${folder}/orvane-shaders.js)
  add_dependencies(${target} ${target}_shaders_${package})
endfunction()
