#!/usr/bin/env bash
# Runs a validator on shipped files; where the validator is not installed, the test is skipped
# (exit 77) with a message instead of failing.
set -uo pipefail
tool=${1:?usage: validate.sh TOOL [ARG]... FILE}
if ! command -v "$tool" >/dev/null; then
  echo "validate: $tool is not installed (scripts/setup.sh installs it); skipped"
  exit 77
fi
exec "$@"
