#!/usr/bin/env bash
# Fails when an include crosses the layers: engine/ below everything, backend/ only under the
# composition root, platform headers only in the backend (text shaping also in engine/text/).
set -uo pipefail
cd "$(dirname "$0")/.."

SYSTEM="app globe content panels localization config ui mechanics services"
status=0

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

[[ $status -eq 0 ]] && echo "layers: every include keeps to its layer"
exit $status
