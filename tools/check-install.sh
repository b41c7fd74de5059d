#!/usr/bin/env bash
# Installs the build into a fresh prefix and plays the installed game headless from there:
# it must find its pictures under <prefix>/share, and the desktop files must be in place.
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() {
  echo "install: $*" >&2
  exit 1
}
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/gullible share/gullible/Resources/Gullible_icon.png share/applications/gullible.desktop \
  share/metainfo/io.github.gullible.gullible.metainfo.xml share/icons/hicolor/scalable/apps/gullible.svg; do
  [ -s "$prefix/$file" ] || fail "$file is missing"
done
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/gullible.png
  [ -s "$icon" ] || fail "the ${size} px icon is missing"
  [ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4, $7*256+$8}')" = "$size $size" ] ||
    fail "the ${size} px icon is not ${size} x ${size}"
done
grep -qx 'Categories=Game;ArcadeGame;' "$prefix/share/applications/gullible.desktop" || fail "desktop file lacks its categories"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/io.github.gullible.gullible.metainfo.xml" >/dev/null ||
    fail "metainfo does not validate"
fi

exe=$prefix/bin/gullible
"$exe" --help | grep -q -- '--headless' || fail "--help does not list the options"
"$exe" --version | grep -q '[0-9]\.[0-9]' || fail "--version shows no version"

# Run from elsewhere so that nothing of the build tree can be found by accident.
cd "$work"
"$exe" --headless --seconds 1 --store "$work/store" --trace "$work/trace.jsonl" 2>"$work/log.txt" ||
  fail "the installed game ended with status $?: $(cat "$work/log.txt")"
if grep -i 'not found' "$work/log.txt"; then fail "the installed game misses resources"; fi
grep -qF '"ev":"scene","name":"StageStartupCGScene"' "$work/trace.jsonl" || fail "the cutscene was not entered"
echo "installed under a fresh prefix; the game found its resources there"
