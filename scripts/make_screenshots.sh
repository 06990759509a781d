#!/usr/bin/env bash
# Makes the pictures the software centres show (named in the metainfo file) with the program's
# own --screenshot, each on a fresh data folder where the consent is already given.
set -euo pipefail
binary=${1:?usage: make_screenshots.sh BINARY OUT_DIR}
out=${2:?usage: make_screenshots.sh BINARY OUT_DIR}
command -v sqlite3 >/dev/null || { echo "make_screenshots: sqlite3 is needed" >&2; exit 2; }
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# name, language: the globe as it starts, in two scripts.
shots=("globe English" "globe-japanese Japanese")
for shot in "${shots[@]}"; do
  read -r name language <<<"$shot"
  data="$work/$name"
  mkdir -p "$data"
  sqlite3 "$data/prefs.sqlite" "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL,
    ivalue INTEGER, fvalue REAL, svalue TEXT);
    INSERT INTO prefs VALUES('desktop_policy_accepted', 0, 1, NULL, NULL);"
  "$binary" --headless --window 1280x720 --frames 300 --language "$language" --data-dir "$data" \
    --no-analytics --screenshot "$out/$name.png" >"$work/$name.log" 2>&1 || { cat "$work/$name.log" >&2; exit 1; }
  echo "make_screenshots: $out/$name.png"
done
