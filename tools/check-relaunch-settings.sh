#!/usr/bin/env bash
# Two launches sharing one store: the first sets a volume, the language and a new jump key on
# the settings and controls screens (tests/data/relaunch/settings.txt); the second must start
# with them (jump.txt).
set -euo pipefail
exe=$1
data=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in settings jump; do
  script="$data/$run.txt"
  read -r -a options <<<"$(head -n 1 "$script" | sed 's/^#!//')"
  if ! "$exe" --headless --store "$work/store" "${options[@]}" --script "$script" --trace "$work/$run.jsonl"; then
    echo "relaunch: $run.txt failed; last lines of its trace:" >&2
    tail -n 20 "$work/$run.jsonl" >&2
    exit 1
  fi
done
echo "volume, language and the jump key kept across a relaunch"
