#!/usr/bin/env bash
# The layers, lowest first: engine/ < config < localization, app < ui < services < content < globe < panels < mechanics < game < scenes/ < program/ (backend/ only under program/).
set -uo pipefail
cd "$(dirname "$0")/.."

SYSTEM="config localization app ui services content globe panels mechanics game"
# The system folders each stands on directly; what those stand on comes with them.
declare -A STANDS_ON=(
  [config]=""
  [localization]="config"
  [app]="config"
  [ui]="app localization"
  [services]="ui"
  [content]="services"
  [globe]="content"
  [panels]="globe"
  [mechanics]="panels"
  [game]="mechanics"
)
status=0

below() {  # folder → every system folder under it, once each
  local folder seen=" "
  local -a todo=(${STANDS_ON[$1]})
  while ((${#todo[@]})); do
    folder=${todo[0]}
    todo=("${todo[@]:1}")
    [[ $seen == *" $folder "* ]] && continue
    seen+="$folder "
    todo+=(${STANDS_ON[$folder]})
  done
  echo $seen
}

includes() {  # folder → "file:line:#include ..." for the quoted and angled includes of its sources
  [[ -d "$1" ]] || return 0
  grep -rnE '^\s*#\s*include\s*[<"]' --include='*.h' --include='*.cpp' "$1"
}

forbid() {  # folder, regex of forbidden include targets, reason
  local hits
  hits=$(includes "$1" | grep -E "#\s*include\s*[<\"]($2)" || true)
  if [[ -n "$hits" ]]; then
    echo "layers: $3" >&2
    echo "$hits" >&2
    status=1
  fi
}

system_re=$(echo "$SYSTEM" | sed 's/ /\/|/g')/
forbid engine "${system_re}|scenes/|backend/|program/" "engine/ includes a system folder, scenes/, backend/ or program/"
for folder in $SYSTEM; do
  forbid "$folder" "backend/|scenes/|program/" "$folder/ includes backend/, scenes/ or program/"
done
forbid scenes "backend/|program/" "scenes/ includes backend/ or program/"
forbid backend "${system_re}|scenes/|program/" "backend/ includes a system folder, scenes/ or program/"

for folder in $SYSTEM; do
  under=$(below "$folder")
  allowed=" $folder $under "
  others=""
  for other in $SYSTEM; do
    [[ $allowed == *" $other "* ]] || others+="${others:+|}$other/"
  done
  [[ -n $others ]] && forbid "$folder" "$others" "$folder/ includes a system folder it does not stand on (it stands on: ${under:-none})"
  # Its CMake targets link only to the folders under it.
  links=$(grep -hoE 'target_link_libraries\([A-Za-z_]+[^)]*' "$folder/CMakeLists.txt" 2>/dev/null | sed -E 's/target_link_libraries\([A-Za-z_]+//')
  for lib in $links; do
    if [[ " $SYSTEM " == *" $lib "* && $allowed != *" $lib "* ]]; then
      echo "layers: $folder/CMakeLists.txt links $lib, a system folder $folder/ does not stand on" >&2
      status=1
    fi
  done
done

# Platform headers only in the backend; text shaping also in engine/text/.
platform_re='SDL|GL/|epoxy/|EGL/'
shaping_re='ft2build|freetype/|hb\.h|hb-|harfbuzz/|fontconfig/'
for folder in engine scenes program $SYSTEM; do
  forbid "$folder" "$platform_re" "SDL or GL outside backend/ in $folder/"
done
for folder in scenes program $SYSTEM; do
  forbid "$folder" "$shaping_re" "FreeType, HarfBuzz or fontconfig outside backend/ and engine/text/ in $folder/"
done
hits=$(includes engine | grep -v '^engine/text/' | grep -E "#\s*include\s*[<\"]($shaping_re)" || true)
if [[ -n "$hits" ]]; then
  echo "layers: FreeType, HarfBuzz or fontconfig in engine/ outside engine/text/" >&2
  echo "$hits" >&2
  status=1
fi

[[ $status -eq 0 ]] && echo "layers: every include and link keeps to its layer"
exit $status
