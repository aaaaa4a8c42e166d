#!/usr/bin/env bash
# Two runs of the program on one data folder. The first chooses theme 5 on the colour page, goes
# back, walks the tutorial and holds "don't show again" at its end; the second must start with
# theme 5 on every skin and no tutorial hint, and "Settings.ini" must hold 5.
# Usage: two_runs.sh DOKUN [OUT_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dokun=${1:?usage: two_runs.sh DOKUN [OUT_DIR]}
out=${2:-$(mktemp -d)}
source "$here/check_lib.sh"

check_room0 "$dokun" "$out"

data="$out/data"
rm -rf "$data"
mkdir -p "$data"
"$dokun" --headless --frames 120 --data-dir "$data" --input "$here/first_run.input" --trace "$out/first.jsonl"
"$dokun" --headless --frames 60 --data-dir "$data" --input "$here/second_run.input" --trace "$out/second.jsonl"

expect_saved "$out/first.jsonl" Settings.ini 5
expect_saved "$out/first.jsonl" Settingsx.ini 1
expect_file_holds "$data/Settings.ini" 5
expect_file_holds "$data/Settingsx.ini" 1

dump=$(grep '"event":"dump"' "$out/second.jsonl" | tail -n 1)
expect_global "$dump" renk 5
expect_global "$dump" yok 1
expect_sprite "$dump" arkaplans mor_arka
expect_sprite "$dump" tema_isim okyanus
expect_sprite "$dump" altin_tus tus_kir
expect_sprite "$dump" o_altin_sayilar kir_sayilar
expect_sprite "$dump" o_teker_renk kirmizi_teker
for hint in o_tan_t_m o_tan2 o_tan3 o_tan4 o_tan5 o_tan6 o_tekrarla o_daha_gosterme; do
  expect_none "$dump" "$hint"
done
finish
