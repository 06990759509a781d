#!/usr/bin/env bash
# Synthesizes the interface sounds into assets/world/sounds with sox (Debian package "sox").
set -euo pipefail
out="$(dirname "$0")/../assets/world/sounds"
mkdir -p "$out"
# Opening click: a short rising blip; closing click: a short falling one.
sox -n -r 44100 -c 1 -b 16 "$out/click_open.wav" synth 0.07 sine 880-1320 fade q 0.005 0.07 0.04 vol 0.5
sox -n -r 44100 -c 1 -b 16 "$out/click_close.wav" synth 0.07 sine 1320-700 fade q 0.005 0.07 0.04 vol 0.5
# A calm music loop: a slow chord of soft sines with a gentle tremolo, 16 seconds.
sox -n -r 22050 -c 1 -b 16 "$out/music_loop.wav" synth 16 sine 220 sine 277.18 sine 329.63 \
  tremolo 0.25 40 fade q 1 16 1 vol 0.18
