#!/usr/bin/env bash
# Installs the Debian packages Terrella builds against, skipping those already present.
# Idempotent and non-interactive; works as root or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev
  libglm-dev libstb-dev
  libfreetype-dev libharfbuzz-dev libfontconfig-dev libfribidi-dev libicu-dev
  nlohmann-json3-dev libpugixml-dev libsqlite3-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libcpp-httplib-dev libbenchmark-dev
  libgl1-mesa-dri libegl-mesa0
  libespeak-ng-dev espeak-ng-data mecab mecab-ipadic-utf8
  fonts-dejavu-core fonts-noto-core fonts-wqy-microhei fonts-nanum fonts-font-awesome fonts-noto-color-emoji
  nodejs librsvg2-bin
  desktop-file-utils appstream help2man
)

# The fuzz targets (make fuzz) need clang and its libFuzzer runtime; nothing else does.
[[ "${1:-}" == "--fuzz" ]] && PACKAGES+=(clang libclang-rt-dev)
# The whole-program benchmark (make bench): a virtual X server for a real window, input through
# it, window and data-folder tools.
[[ "${1:-}" == "--bench" ]] && PACKAGES+=(xvfb xdotool x11-utils sqlite3 bc bsdextrautils)

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$pkg")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "setup: missing packages (${missing[*]}) and no root rights to install them" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -q
"${run[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
