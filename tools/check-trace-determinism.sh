#!/usr/bin/env bash
# Runs one runner script twice and fails unless both traces are byte for byte the same.
set -euo pipefail
exe=$1
script=$2
here=$(dirname "$0")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$here/run-scenario.sh" "$exe" "$script" "$out/first.jsonl"
"$here/run-scenario.sh" "$exe" "$script" "$out/second.jsonl"
if ! cmp "$out/first.jsonl" "$out/second.jsonl"; then
  diff "$out/first.jsonl" "$out/second.jsonl" | head -n 20
  exit 1
fi
if [ ! -s "$out/first.jsonl" ]; then
  echo "the trace is empty" >&2
  exit 1
fi
echo "$(wc -l <"$out/first.jsonl") trace lines, identical in both runs"
