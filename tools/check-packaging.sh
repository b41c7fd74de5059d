#!/usr/bin/env bash
# What a distribution checks before it takes the game in: the menu entry (desktop-file-validate)
# and the metainfo (appstreamcli, pedantic), where those tools are installed, with any hint at
# all counted as a failure; and the metainfo's screenshots, each made by the runner script of
# the same name in platform/desktop/screenshots, must come out at the size the metainfo states.
#   check-packaging.sh desktop FILE | metainfo FILE | screenshots GULLIBLE METAINFO OUTDIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "packaging: $*" >&2
  exit 1
}
case $1 in
  desktop)
    report=$(desktop-file-validate "$2" 2>&1) || fail "$2 is refused: $report"
    [ -z "$report" ] || fail "$2 is not clean: $report"
    ;;
  metainfo)
    report=$(appstreamcli validate --pedantic --no-net "$2" 2>&1) || fail "$2 is refused: $report"
    if grep -E '^[EWIP]: ' <<<"$report"; then fail "$2 is not clean"; fi
    ;;
  screenshots)
    exe=$2 metainfo=$3 out=$4
    scripts=$here/../platform/desktop/screenshots
    mkdir -p "$out"
    images=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo") || fail "$metainfo names no screenshot"
    while read -r image; do
      name=$(sed -E 's|.*/([^/<]+)\.png</image>|\1|' <<<"$image")
      width=$(sed -E 's|.*width="([0-9]+)".*|\1|' <<<"$image")
      height=$(sed -E 's|.*height="([0-9]+)".*|\1|' <<<"$image")
      [ -f "$scripts/$name.txt" ] || fail "no runner script makes $name.png"
      rm -f "$out/$name.png"
      (cd "$out" && "$here/run-scenario.sh" "$exe" "$scripts/$name.txt") || fail "$name.txt failed"
      [ -s "$out/$name.png" ] || fail "$name.png was not made"
      size=$(od -An -tu1 -j16 -N8 "$out/$name.png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
      [ "$size" = "$width $height" ] || fail "$name.png is $size, the metainfo says $width x $height"
    done <<<"$images"
    echo "screenshots made in $out"
    ;;
  *) fail "unknown check $1" ;;
esac
