# Sourced by the black-box scripts, which define fail.
# prepare_run_folder SCENARIO SHADERS OUT FOLDER: empties OUT and sets
# run_folder to where the demo starts. For missing-basic-shader that is a
# fresh OUT/run holding every shader file but "basic.vp"; otherwise FOLDER.
prepare_run_folder() {
  local scenario="$1" shaders="$2" out="$3" folder="$4"
  rm -rf "$out"
  mkdir -p "$out" || fail "cannot create $out"
  if [ "$scenario" = missing-basic-shader ]; then
    run_folder="$out/run"
    mkdir -p "$run_folder" || fail "cannot create $run_folder"
    cp "$shaders"/basic.fp "$shaders"/tex.vp "$shaders"/tex.fp "$run_folder/" || fail "no shader files in $shaders"
  else
    run_folder="$folder"
  fi
}
