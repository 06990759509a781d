#!/usr/bin/env bash
# Synthesizes the interface sounds, the music loop and the ship's horn into assets/world/sounds
# with sox (Debian packages "sox" and "libsox-fmt-vorbis"). The same script always makes the
# same sounds.
set -euo pipefail
out="$(cd "$(dirname "$0")/.." && pwd)/assets/world/sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rate=22050

# Opening click: a short rising blip; closing click: a short falling one.
sox -n -r 44100 -c 1 -b 16 "$out/click_open.wav" synth 0.07 sine 880-1320 fade q 0.005 0.07 0.04 vol 0.5
sox -n -r 44100 -c 1 -b 16 "$out/click_close.wav" synth 0.07 sine 1320-700 fade q 0.005 0.07 0.04 vol 0.5

# The music: eight soft chords of eight seconds in D major (D, Bm, G, Asus2, D, G, Em, Asus2),
# each a pad of four sines that crossfades into the next over two seconds, with a slow plucked
# arpeggio above it. Ten chords are laid out (the first two again at the end) and the 64 seconds
# from 10 s on are kept: the signal there repeats exactly, so the loop has no seam.
chords=(
  "73.42 146.83 185.00 220.00" "61.74 123.47 146.83 185.00" "98.00 196.00 246.94 293.66"
  "55.00 220.00 246.94 329.63" "73.42 146.83 185.00 220.00" "98.00 196.00 246.94 293.66"
  "82.41 164.81 196.00 246.94" "55.00 220.00 246.94 329.63"
)
arpeggios=(
  "587.33 739.99 880.00" "493.88 587.33 739.99" "587.33 783.99 987.77" "659.26 739.99 987.77"
  "880.00 739.99 587.33" "783.99 987.77 1174.66" "659.26 783.99 987.77" "739.99 659.26 493.88"
)
parts=()
for i in $(seq 0 9); do
  k=$((i % 8))
  read -r a b c d <<<"${chords[$k]}"
  sox -r $rate -c 4 -n -c 1 "$work/pad$i.wav" synth 10 sine "$a" sine "$b" sine "$c" sine "$d" \
    remix - tremolo 0.17 18 fade h 2 10 2 vol 0.5
  notes=()
  n=0
  for f in ${arpeggios[$k]}; do
    sox -n -r $rate -c 1 "$work/note$i-$n.wav" synth 2.5 pluck "$f" fade q 0.01 2.5 2.2 vol 0.22 pad $((2 + n * 2))
    notes+=("$work/note$i-$n.wav")
    n=$((n + 1))
  done
  sox -m -v 1 "$work/pad$i.wav" -v 1 "${notes[0]}" -v 1 "${notes[1]}" -v 1 "${notes[2]}" "$work/chord$i.wav"
  sox "$work/chord$i.wav" "$work/part$i.wav" pad $((i * 8))
  parts+=(-v 1 "$work/part$i.wav")
done
sox -m "${parts[@]}" "$work/long.wav" lowpass 2500 reverb 45 50 80 gain -n -9
sox "$work/long.wav" -C 3 "$out/music_loop.ogg" trim 10 64

# The ship's horn far out at sea: two low reed tones a fifth apart, swelling and dying away.
sox -r $rate -c 2 -n -c 1 "$work/horn.wav" synth 2.6 sawtooth 98 sawtooth 146.83 remix - \
  lowpass 500 lowpass 500 tremolo 5 8 fade h 0.25 2.6 0.9 reverb 60 50 100 pad 0 0.8 gain -n -4
sox "$work/horn.wav" -b 16 "$out/ship_horn.wav"
