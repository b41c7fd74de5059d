#!/usr/bin/env bash
# A launch whose first screen cannot be built ends at once with a non-zero status and a message
# that names what is missing and where it was looked for: no Resources folder at all, a missing
# title button, and the same button present but unreadable.
set -euo pipefail
exe=$1
resources=$(dirname "$exe")/Resources
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "missing resources: $*" >&2
  exit 1
}
printf 'store FIRST_LAUNCH false\n' >"$work/title.txt"
# case: what the Resources folder beside the copy holds | texts the message must hold
cases=(
  "none|could not start: the first screen could not be built|/Resources (no such folder)"
  "without-start|\"Startup_lbl_start.png\": not found|$work/without-start/Resources"
  "garbage-start|\"Startup_lbl_start.png\": unreadable"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name want1 want2 <<<"$entry"
  dir=$work/$name
  mkdir -p "$dir"
  cp "$exe" "$dir/gullible"
  if [[ $name != none ]]; then
    mkdir "$dir/Resources"
    ln -s "$resources"/* "$dir/Resources/"
    rm "$dir/Resources/Startup_lbl_start.png"
    [[ $name == garbage-start ]] && printf 'not a picture' >"$dir/Resources/Startup_lbl_start.png"
  fi
  status=0
  timeout 60 "$dir/gullible" --headless --store "$work/store-$name" --script "$work/title.txt" \
    --seconds 1 2>"$dir/err.txt" || status=$?
  [[ $status -ne 0 && $status -ne 124 ]] || fail "$name: status $status, expected a quick failure"
  for want in "$want1" "$want2"; do
    [[ -z $want ]] || grep -qF -- "$want" "$dir/err.txt" || fail "$name: no \"$want\" in: $(cat "$dir/err.txt")"
  done
  echo "$name: status $status, said what is missing"
done
