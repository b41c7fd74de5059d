#!/usr/bin/env bash
# Runs one runner script with the options on its "#!" first line and a fresh store.
# A third argument keeps the trace in that file; otherwise it goes with the store.
set -euo pipefail
exe=$1
script=$2
options=()
first=$(head -n 1 "$script")
if [[ $first == '#!'* ]]; then
  read -r -a options <<<"${first#\#!}"
fi
store=$(mktemp -d)
trap 'rm -rf "$store"' EXIT
trace=${3:-$store/trace.jsonl}
status=0
"$exe" --headless --store "$store" "${options[@]}" --script "$script" --trace "$trace" || status=$?
if [ "$status" -ne 0 ] && [ -s "$trace" ]; then
  echo "--- last lines of the trace:" >&2
  tail -n 20 "$trace" >&2
fi
exit "$status"
