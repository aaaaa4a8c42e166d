#!/usr/bin/env bash
# The install: `cmake --install BUILD --prefix DIR` into a temporary prefix, then the installed
# program run headless from another folder without --assets, which must find the assets installed
# beside it (and not the build's). The desktop entry is checked with desktop-file-validate; without
# it the test ends as skipped (77) after the other checks.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"
for f in bin/dokun share/dokun/sounds.txt share/dokun/sprites.txt share/dokun/sounds/dugme_ses.ogg \
         share/dokun/sprites/kotrols.png share/applications/dokun.desktop share/icons/hicolor/256x256/apps/dokun.png; do
  [ -s "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# The icon is a 256 x 256 PNG.
size=$(od -An -tx1 -j16 -N8 "$prefix/share/icons/hicolor/256x256/apps/dokun.png" | tr -d ' \n')
[ "$size" = "0000010000000100" ] || { echo "the icon is not 256 x 256: $size"; exit 1; }

mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
"$prefix/bin/dokun" --headless --frames 30 --data-dir "$tmp/data" --screenshot "$tmp/shot.png" --verbose 2> "$tmp/err" ||
  { cat "$tmp/err"; exit 1; }
grep -qxF "dokun: assets: '$prefix/share/dokun'" "$tmp/err" ||
  { echo "not the installed assets:"; cat "$tmp/err"; exit 1; }
[ -s "$tmp/shot.png" ] || { echo "no screenshot"; exit 1; }

if ! command -v desktop-file-validate > /dev/null; then
  echo "desktop-file-validate is not installed (package desktop-file-utils)"
  exit 77
fi
desktop-file-validate "$prefix/share/applications/dokun.desktop"
echo "installed, ran from $tmp/elsewhere, desktop entry valid"
