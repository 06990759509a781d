#!/usr/bin/env bash
# The achievements' own badges, assets/world/icons/achievement-*.png (128×128): a Twemoji
# picture (npm @twemoji/svg 15.0.0, CC-BY 4.0) on a night-blue disc with a pale ring, turned
# into PNG with rsvg-convert (Debian librsvg2-bin). The npm package goes to a throw-away folder.
set -euo pipefail
cd "$(dirname "$0")/.."
out=assets/world/icons
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
npm install --no-save --silent --prefix "$work" @twemoji/svg@15.0.0
# file name → Twemoji code point(s)
badges=(
  "Find_it_first_round 1f3af"
  "Find_it_perfect_round 1f31f"
  "Find_it_every_continent 1f30d"
  "Find_it_fifty_countries 1f5fa"
  "Every_layer 1f9ed"
  "Country_on_every_continent 1f310"
)
for badge in "${badges[@]}"; do
  read -r name code <<<"$badge"
  picture=$(sed -e 's/<svg[^>]*>//' -e 's|</svg>||' "$work/node_modules/@twemoji/svg/$code.svg")
  cat >"$work/$name.svg" <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">
  <circle cx="64" cy="64" r="59" fill="#1d2b53" stroke="#8c9cff" stroke-width="8"/>
  <svg x="26" y="26" width="76" height="76" viewBox="0 0 36 36">$picture</svg>
</svg>
SVG
  rsvg-convert -w 128 -h 128 "$work/$name.svg" -o "$out/achievement-$name.png"
  echo "$out/achievement-$name.png"
done
