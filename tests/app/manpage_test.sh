#!/usr/bin/env bash
# The manual page as man shows it, against the program's own --help: every option and key --help
# lists is on the page with what --help says of it, the page names no option --help lacks, the
# program takes every option --help lists, and groff reads the page without a warning. Without groff
# the test ends as skipped (77).
set -euo pipefail
dokun=$1
page=$2
if ! command -v groff > /dev/null; then
  echo "groff is not installed"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

groff -man -ww -z "$page" 2> "$tmp/warnings"
[ ! -s "$tmp/warnings" ] || { echo "groff warns of the page:"; cat "$tmp/warnings"; exit 1; }
if command -v lexgrog > /dev/null; then
  lexgrog "$page" > /dev/null || { echo "whatis cannot read the page's NAME"; exit 1; }
fi

# The page as plain text on one line: no hyphenation, every run of spaces one space.
groff -man -Tascii -rHY=0 -P-cbou "$page" | tr -s ' \n' ' ' > "$tmp/page"
"$dokun" --help > "$tmp/help"

# Each item of --help's Options and Keys: its label, a tab, what it does. A label that reaches the
# text's column has a line of its own.
awk '
  function flush() { if (label != "") print label "\t" text; label = ""; text = "" }
  /^(Options|Keys):$/ { flush(); inside = 1; next }
  /^$/ { flush(); inside = 0; next }
  inside && /^  [^ ]/ {
    flush()
    if (length($0) > 26 && substr($0, 25, 2) != "  ") { label = substr($0, 3); next }
    label = substr($0, 3, 23); sub(/ +$/, "", label); text = substr($0, 27); next
  }
  inside { line = $0; sub(/^ +/, "", line); text = (text == "" ? line : text " " line) }
  END { flush() }
' "$tmp/help" > "$tmp/items"
[ "$(grep -c -- '^--' "$tmp/items")" -ge 10 ] || { echo "too few options read from --help:"; cat "$tmp/items"; exit 1; }

failed=0
while IFS=$'\t' read -r label text; do
  grep -qF -- " $label $text " "$tmp/page" || { echo "not on the page as --help says it: $label: $text"; failed=1; }
done < "$tmp/items"

# Every option --help lists is one the program takes.
mkdir "$tmp/run"
while IFS=$'\t' read -r label _; do
  read -r name value _ <<< "${label//,/ }"
  args=("$name")
  case "$value" in "" | -*) ;; *) args+=("${value%%|*}") ;; esac
  (cd "$tmp/run" && "$dokun" --headless --frames 0 --data-dir data "${args[@]}" > /dev/null 2> err) || true
  if grep -q "unknown argument" "$tmp/run/err"; then echo "--help lists $name but the program refuses it"; failed=1; fi
done < <(grep -- '^--' "$tmp/items")

# And the page names no option --help lacks.
cut -f1 "$tmp/items" | grep -oE -- '--[a-z][a-z-]*' | sort -u > "$tmp/listed"
grep -oE -- '--[a-z][a-z-]*' "$tmp/page" | sort -u > "$tmp/named"
for name in $(comm -13 "$tmp/listed" "$tmp/named"); do
  echo "the page names $name, which --help does not list"
  failed=1
done
[ "$failed" -eq 0 ] || exit 1
echo "the page holds the $(wc -l < "$tmp/items") options and keys of --help"
