#!/usr/bin/env bash
# The install: `cmake --install BUILD --prefix DIR` into a temporary prefix, then the installed
# program run headless from another folder without --assets, which must find the assets installed
# beside it (and not the build's). The manual page, the AppStream metadata and the documents are
# installed, and the build's screenshot has the size the metadata gives. The desktop entry is checked
# with desktop-file-validate; without it the test ends as skipped (77) after the other checks.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" > "$tmp/install.log"
for f in bin/dokun share/dokun/sounds.txt share/dokun/sprites.txt share/dokun/sounds/dugme_ses.ogg \
         share/dokun/sprites/kotrols.png share/applications/dokun.desktop share/icons/hicolor/256x256/apps/dokun.png \
         share/man/man6/dokun.6.gz share/metainfo/org.example.dokun.metainfo.xml share/doc/dokun/copyright \
         share/doc/dokun/changelog.gz; do
  [ -s "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# The icon is a 256 x 256 PNG.
size=$(od -An -tx1 -j16 -N8 "$prefix/share/icons/hicolor/256x256/apps/dokun.png" | tr -d ' \n')
[ "$size" = "0000010000000100" ] || { echo "the icon is not 256 x 256: $size"; exit 1; }
# The manual page is the one the build wrote, compressed without a name or time in it.
gzip -dc "$prefix/share/man/man6/dokun.6.gz" | cmp -s - "$build/dokun.6" || { echo "the manual page differs"; exit 1; }
[ "$(od -An -tx1 -j4 -N4 "$prefix/share/man/man6/dokun.6.gz" | tr -d ' ')" = "00000000" ] ||
  { echo "the manual page's gzip carries a time"; exit 1; }
# The screenshot is of the keyboard screen: the build's way there ends on room0.
"$build/dokun" --headless --frames 120 --input "$(dirname "$0")/../../app/package/room0.txt" \
  --data-dir "$tmp/shot-data" --trace "$tmp/shot.jsonl"
[ "$(grep -o '"event":"room","room":"[a-z_0-9]*"' "$tmp/shot.jsonl" | tail -1)" = '"event":"room","room":"room0"' ] ||
  { echo "the screenshot's input does not end on room0:"; cat "$tmp/shot.jsonl"; exit 1; }
# The screenshot the metadata names has the size it gives.
metainfo=$prefix/share/metainfo/org.example.dokun.metainfo.xml
grep -q "<launchable type=\"desktop-id\">dokun.desktop</launchable>" "$metainfo" ||
  { echo "the metadata does not name the desktop entry"; exit 1; }
shot_size=$(od -An -tu1 -j16 -N8 "$build/screenshots/room0.png" | awk '{print $3*256+$4 "x" $7*256+$8}')
grep -q "width=\"${shot_size%x*}\" height=\"${shot_size#*x}\"" "$metainfo" ||
  { echo "the screenshot is $shot_size, not what the metadata says"; exit 1; }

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
