# Checks on the program's JSON trace (one object a line) and on the settings files, for the
# shell's scripted runs. Sourced by two_runs.sh and screenshots.sh.

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# A headless run from the intro must reach room0 holding the settings panel, the tutorial and the
# variation controls; the script stops here when it does not, as its later checks need them.
check_room0() {
  local dokun=$1 out=$2
  local probe="$out/probe"
  rm -rf "$probe"
  mkdir -p "$probe"
  "$dokun" --headless --frames 4 --data-dir "$probe/data" --input "$here/probe.input" --trace "$probe/trace.jsonl"
  grep '"event":"dump"' "$probe/trace.jsonl" | grep -q '"room":"room0"' || fail "the intro screen does not lead to room0"
  local t
  for t in o_ayarlar o_mor_kapali o_tan_t_m o_bbb tus_kapa arkaplans tema_isim; do
    grep -q "\"type\":\"$t\"" "$probe/trace.jsonl" || fail "room0 holds no $t"
  done
  [ "$failures" -eq 0 ] || finish
}

# The sprite of every instance of a type in a dump line must be the given one (and one must exist).
expect_sprite() {
  local dump=$1 type=$2 sprite=$3
  local found
  found=$(grep -o "\"type\":\"$type\",[^}]*" <<<"$dump" | grep -o '"sprite":"[^"]*"' | sort -u)
  [ "$found" = "\"sprite\":\"$sprite\"" ] || fail "$type shows ${found:-nothing}, not $sprite"
}

expect_none() {
  local dump=$1 type=$2
  ! grep -q "\"type\":\"$type\"," <<<"$dump" || fail "$type is still there"
}

expect_global() {
  local dump=$1 name=$2 value=$3
  grep -q "\"$name\":$value[,}]" <<<"$dump" || fail "$name is not $value"
}

# A save of the file with this value appears in the trace.
expect_saved() {
  local trace=$1 file=$2 value=$3
  grep '"event":"save"' "$trace" | grep "\"file\":\"$file\"" | grep -q "\"value\":$value[,}]" ||
    fail "no save of $value to $file"
}

# The file's Score2 key holds the number (written as 5, 5.0 ...).
expect_file_holds() {
  local file=$1 value=$2
  [ -f "$file" ] || {
    fail "$file is missing"
    return
  }
  grep -Eq "^Score2 *= *$value(\.0*)? *\$" "$file" || fail "$file does not hold $value: $(tr '\n' ' ' <"$file")"
}
