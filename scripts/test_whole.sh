#!/usr/bin/env bash
# Runs each test binary of a build once as a whole process, its tests one after another, so a
# test that leans on what an earlier one left behind fails here (ctest runs each test alone).
set -uo pipefail
build=${1:?usage: test_whole.sh BUILD_DIR}
status=0
shopt -s nullglob
binaries=("$build"/tests/*_tests)
if [[ ${#binaries[@]} -eq 0 ]]; then
  echo "whole: no test binaries under $build/tests" >&2
  exit 1
fi
for binary in "${binaries[@]}"; do
  start=$SECONDS
  if "$binary" --gtest_brief=1 >"$binary.whole.log" 2>&1; then
    echo "whole: $(basename "$binary") passed in $((SECONDS - start)) s"
  else
    echo "whole: $(basename "$binary") failed as one process (log: $binary.whole.log)" >&2
    grep -E '^\[  FAILED  \]' "$binary.whole.log" >&2
    status=1
  fi
done
exit $status
