#!/bin/bash
# Gullible beside two Debian games, round by round under a private Xvfb (no direct rendering:
# Gullible draws in software there, the peers in Mesa's software OpenGL; "title-opengl" is
# Gullible's title made to use OpenGL too), each in an 800 x 480 window without sound: per program the time from exec to the
# first present, CPU per frame (every thread), frame rate and resident memory, min / median,
# and Gullible's ratios to each peer. Not part of ./test.sh.
#
#   bench/peers.sh [GULLIBLE] [ROUNDS]      (default build/gullible, 5 rounds)
#
# PROBE_WARMUP / PROBE_SPAN (seconds, default 3 / 5) set when counting starts and how long it runs.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
gullible=$(realpath "${1:-$here/../build/gullible}")
rounds=${2:-5}
[ -x "$gullible" ] || { echo "no game at $gullible: build it first" >&2; exit 2; }

missing=()
command -v Xvfb >/dev/null || missing+=(xvfb)
[ -x /usr/games/caveexpress ] || missing+=(caveexpress)
[ -x /usr/games/supertux2 ] || missing+=(supertux)
command -v cc >/dev/null || missing+=(gcc)
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -shared -fPIC -o "$work/probe.so" "$here/present_probe.c" -ldl
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
display=":$(cat "$work/display")"

# The peers keep their settings in a home of their own; Gullible starts on its title.
mkdir -p "$work/home" "$work/store"
printf 'store FIRST_LAUNCH false\n' >"$work/seed.txt"
"$gullible" --headless --store "$work/store" --script "$work/seed.txt" >/dev/null 2>&1

programs=(title 1-1 4-3 2-5 title-opengl caveexpress supertux)
command_of() {
    case "$1" in
        title) echo "$gullible --store $work/store" ;;
        title-opengl) echo "env SDL_RENDER_DRIVER=opengl $gullible --store $work/store" ;;
        caveexpress) echo "/usr/games/caveexpress -set width 800 -set height 480 -set fullscreen false" ;;
        supertux) echo "/usr/games/supertux2 --window --geometry 800x480" ;;
        *) echo "$gullible --store $work/store --stage $1" ;;
    esac
}

for round in $(seq "$rounds"); do
    for program in "${programs[@]}"; do
        out="$work/$program.$round"
        # shellcheck disable=SC2046
        (cd "$work" && HOME="$work/home" DISPLAY="$display" SDL_AUDIODRIVER=dummy PROBE_OUT="$out" \
            LD_PRELOAD="$work/probe.so" PROBE_T0_NS=$(date +%s%N) \
            timeout 90 $(command_of "$program") >/dev/null 2>&1) || true
        [ -s "$out" ] && cat "$out" >>"$work/$program.all" || echo "round $round: $program gave no figures" >&2
    done
    echo "round $round of $rounds done" >&2
done

python3 - "$work" "${programs[@]}" <<'PY'
import statistics, sys
work, programs = sys.argv[1], sys.argv[2:]
names = ["first present ms", "CPU ms/frame", "frames/s", "RSS MB"]
rows = {}
for p in programs:
    try:
        rows[p] = [list(map(float, line.split())) for line in open(f"{work}/{p}.all")]
    except FileNotFoundError:
        rows[p] = []
def column(p, i):
    return [r[i] for r in rows[p]]
print("| program | rounds | " + " | ".join(f"{n} min / median" for n in names) + " |")
print("|---" * (len(names) + 2) + "|")
for p in programs:
    cells = [f"{min(column(p, i)):.1f} / {statistics.median(column(p, i)):.1f}" if rows[p] else "-"
             for i in range(len(names))]
    label = p if p in ("caveexpress", "supertux") else f"gullible {p}"
    print(f"| {label} | {len(rows[p])} | " + " | ".join(cells) + " |")
print()
print("Gullible / peer, ratio of medians:")
print("| gullible | peer | first present | CPU per frame | RSS |")
print("|---|---|---|---|---|")
for g in programs:
    if g in ("caveexpress", "supertux") or not rows[g]:
        continue
    for peer in ("caveexpress", "supertux"):
        if not rows[peer]:
            continue
        ratio = lambda i: statistics.median(column(g, i)) / statistics.median(column(peer, i))
        print(f"| {g} | {peer} | {ratio(0):.2f} | {ratio(1):.2f} | {ratio(3):.2f} |")
PY
