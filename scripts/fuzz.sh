#!/usr/bin/env bash
# Runs every fuzz target for the given seconds (default 60) from its committed seeds, keeping the
# grown corpus and any crash under build/fuzz/, and prints executions and crashes per target.
# FUZZ_PARALLEL targets run at once (default 1).
set -uo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
parallel=${FUZZ_PARALLEL:-1}
bin=build/fuzz/fuzz
out=build/fuzz/runs
mkdir -p "$out"
# NOTE: the targets' temporary folders go to memory when it can be written: each input writes
# and syncs a store file.
[[ -w /dev/shm ]] && export TMPDIR=/dev/shm

run_one() {
  local target=$1 work="$out/$1"
  mkdir -p "$work/corpus" "$work/crashes"
  "$bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$work/crashes/" "$work/corpus" "fuzz/corpus/${target#fuzz_}" \
    >"$work/log.txt" 2>&1
}

targets=()
for path in "$bin"/fuzz_*; do [[ -x "$path" ]] && targets+=("$(basename "$path")"); done
[[ ${#targets[@]} -gt 0 ]] || { echo "fuzz: no targets in $bin (run make fuzz)" >&2; exit 1; }

for target in "${targets[@]}"; do
  run_one "$target" &
  while [[ $(jobs -r | wc -l) -ge $parallel ]]; do wait -n; done
done
wait

status=0
printf '%-24s %14s %8s %9s\n' target executions crashes time-outs
for target in "${targets[@]}"; do
  work="$out/$target"
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log.txt" | tail -1 | grep -o '[0-9]*$')
  crashes=$(find "$work/crashes" -name 'crash-*' -o -name 'leak-*' -o -name 'oom-*' | wc -l)
  timeouts=$(find "$work/crashes" -name 'timeout-*' | wc -l)
  printf '%-24s %14s %8s %9s\n' "$target" "${execs:-?}" "$crashes" "$timeouts"
  [[ $crashes -eq 0 && $timeouts -eq 0 ]] || status=1
done
exit $status
