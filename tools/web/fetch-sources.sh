#!/usr/bin/env bash
# Downloads and unpacks the Debian source packages the web build compiles, into DIR (default
# build-web/src). A private sources list and apt state keep the machine's apt setup untouched.
set -euo pipefail
dir=${1:-build-web/src}
mkdir -p "$dir/apt/lists/partial" "$dir/apt/archives/partial"
dir=$(cd "$dir" && pwd)
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer box2d tinyxml2 freetype zlib)
stamp="$dir/.fetched-${packages[*]// /-}"
[ -f "$stamp" ] && exit 0

echo 'deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main' \
  >"$dir/apt/sources.list"
apt_opts=(-o "Dir::Etc::SourceList=$dir/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$dir/apt/lists" -o "Dir::Cache=$dir/apt/cache" -o Debug::NoLocking=1)
mkdir -p "$dir/apt/cache/archives/partial"
apt-get "${apt_opts[@]}" -qq update
(cd "$dir/apt/archives" && apt-get "${apt_opts[@]}" -qq source --download-only "${packages[@]}")

# Unpack each upstream tarball into a folder named after its package.
for pkg in "${packages[@]}"; do
  orig=$(ls "$dir/apt/archives/${pkg}_"*.orig.tar.* 2>/dev/null | grep -v '\.asc$' | head -n1)
  rm -rf "${dir:?}/$pkg"
  mkdir -p "$dir/$pkg"
  tar -xf "$orig" -C "$dir/$pkg" --strip-components=1
done
touch "$stamp"
