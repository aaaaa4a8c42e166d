#!/usr/bin/env bash
# Screenshots of room0 in each of the seven colour themes (and with none chosen), each from a data
# folder holding that theme and the tutorial hidden, so the skins are not covered by a hint.
# Writes OUT_DIR/room0_theme_N.png and checks that the eight pictures all differ.
# Usage: screenshots.sh DOKUN OUT_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dokun=${1:?usage: screenshots.sh DOKUN OUT_DIR}
out=${2:?usage: screenshots.sh DOKUN OUT_DIR}
source "$here/check_lib.sh"

check_room0 "$dokun" "$out"

for n in 0 1 2 3 4 5 6 7; do
  data="$out/data_$n"
  rm -rf "$data"
  mkdir -p "$data"
  printf '[Score]\nScore2=%s\n' "$n" >"$data/Settings.ini"
  printf '[Score]\nScore2=1\n' >"$data/Settingsx.ini"
  "$dokun" --headless --frames 60 --data-dir "$data" --input "$here/to_room0.input" --screenshot "$out/room0_theme_$n.png"
  [ -s "$out/room0_theme_$n.png" ] || fail "no screenshot for theme $n"
done
distinct=$(for n in 0 1 2 3 4 5 6 7; do cksum <"$out/room0_theme_$n.png"; done | sort -u | wc -l)
[ "$distinct" -eq 8 ] || fail "only $distinct of the 8 screenshots differ"
finish
