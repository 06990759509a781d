#!/usr/bin/env bash
# make test-web: Debian's Chromium and puppeteer-core (from npm, kept in build/web-check) load the
# browser build and check it; see scripts/web_check.mjs.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
  run=()
  [[ $(id -u) -eq 0 ]] || run=(sudo)
  DEBIAN_FRONTEND=noninteractive "${run[@]}" apt-get install -y -q --no-install-recommends chromium
fi
mkdir -p build/web-check
if [[ ! -d build/web-check/node_modules/puppeteer-core ]]; then
  (cd build/web-check && npm install --no-audit --no-fund --silent puppeteer-core@24)
fi
node scripts/web_check.mjs build/web build/web-check/globe.png
