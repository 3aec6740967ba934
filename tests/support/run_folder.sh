# Sourced by the black-box scripts, which define fail.
# prepare_run_folder SCENARIO SHADERS OUT FOLDER: empties OUT and sets
# run_folder to where the demo starts. For the scenarios whose basic shader
# cannot load that is a fresh OUT/run holding the shader files but:
#   missing-basic-shader    "basic.vp" absent;
#   broken-basic-shader     "basic.fp" with a syntax error;
#   unreadable-basic-shader "basic.vp" a folder, not a file;
# otherwise it is FOLDER.
prepare_run_folder() {
  local scenario="$1" shaders="$2" out="$3" folder="$4"
  rm -rf "$out"
  mkdir -p "$out" || fail "cannot create $out"
  case "$scenario" in
  *-basic-shader) ;;
  *)
    run_folder="$folder"
    return 0
    ;;
  esac
  run_folder="$out/run"
  mkdir -p "$run_folder" || fail "cannot create $run_folder"
  cp "$shaders"/basic.fp "$shaders"/tex.vp "$shaders"/tex.fp "$run_folder/" || fail "no shader files in $shaders"
  case "$scenario" in
  broken-basic-shader)
    cp "$shaders"/basic.vp "$run_folder/" || fail "no basic.vp in $shaders"
    printf '#version 110\nvoid main()\n{\n    gl_FragColor = vec4(1.0)\n}\n' >"$run_folder/basic.fp"
    ;;
  unreadable-basic-shader) mkdir "$run_folder/basic.vp" ;;
  esac
}

# basic_shader_cause SCENARIO: a regular expression for the line on standard
# error that says why the basic shader did not load.
basic_shader_cause() {
  case "$1" in
  missing-basic-shader) echo '^Shader file basic\.vp could not be opened: No such file or directory\.$' ;;
  broken-basic-shader) echo '^Shader basic\.fp did not compile:$' ;;
  unreadable-basic-shader) echo '^Shader file basic\.vp is not a regular file\.$' ;;
  gl-*) echo '^Shaders basic\.vp and basic\.fp need OpenGL 2\.0 shader objects; the context has OpenGL 1\.[0-9]\.$' ;;
  esac
}
