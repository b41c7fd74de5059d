#!/usr/bin/env bash
# Two launches sharing one store: the first opens the cutscene, the second the title,
# and the launch count follows, both in the trace and in the store file on disk.
set -euo pipefail
exe=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "launch twice: $*" >&2
  exit 1
}
expect_line() {  # file, fixed text
  grep -qF -- "$2" "$1" || fail "$(basename "$1") lacks $2"
}
for run in first second; do
  "$exe" --headless --store "$work/store" --seconds 0.1 --trace "$work/$run.jsonl" 2>/dev/null
done
expect_line "$work/first.jsonl" '"ev":"scene","name":"StageStartupCGScene"'
expect_line "$work/first.jsonl" '"ev":"store","key":"FIRST_LAUNCH","value":false'
expect_line "$work/first.jsonl" '"ev":"store","key":"Launch_Count","value":1'
expect_line "$work/second.jsonl" '"ev":"scene","name":"StartupScene"'
expect_line "$work/second.jsonl" '"ev":"store","key":"Launch_Count","value":2'
if grep -qF 'FIRST_LAUNCH' "$work/second.jsonl"; then fail "the second launch wrote FIRST_LAUNCH again"; fi
store=$(cat "$work/store/"*)
grep -qx 'b 0 FIRST_LAUNCH' <<<"$store" || fail "store file lacks FIRST_LAUNCH false: $store"
grep -qx 'i 2 Launch_Count' <<<"$store" || fail "store file lacks Launch_Count 2: $store"
echo "cutscene then title; Launch_Count 1 then 2"
