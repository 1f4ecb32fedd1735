#!/bin/sh
# Runs the depth levels' search of two builds side by side ("zarquel-engine bench": the
# signature positions at depth 5) in alternating pairs, the older first in odd pairs and the
# newer first in even ones, so that a machine's changing load falls on both alike. Prints each
# run's processor time and both medians; with --instructions also one run of each under
# valgrind's callgrind, whose instruction counts repeat exactly on a busy machine. Fails when
# the two do not choose the same moves with the same node counts.
# Usage: CompareSeedSearch.sh [--instructions] OLD_ENGINE NEW_ENGINE [PAIRS]
instructions=no
if [ "$1" = "--instructions" ]; then
  instructions=yes
  shift
fi
if [ $# -lt 2 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
  echo "usage: $0 [--instructions] OLD_ENGINE NEW_ENGINE [PAIRS]" >&2
  exit 2
fi
old=$1
new=$2
pairs=${3:-6}
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

# One run: its processor time in milliseconds; its moves and nodes go to $work/<label>.moves.
run() {
  "$1" bench >"$work/out" || exit 1
  grep -e '^info string bench position' -e '^Total nodes' "$work/out" >"$work/$2.moves"
  sed -n 's/^CPU time (ms): //p' "$work/out"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

: >"$work/old.times"
: >"$work/new.times"
i=1
while [ "$i" -le "$pairs" ]; do
  if [ $((i % 2)) -eq 1 ]; then
    a=$(run "$old" old)
    b=$(run "$new" new)
  else
    b=$(run "$new" new)
    a=$(run "$old" old)
  fi
  cmp -s "$work/old.moves" "$work/new.moves" || {
    echo "the two builds differ in their moves or node counts:" >&2
    diff "$work/old.moves" "$work/new.moves" >&2
    exit 1
  }
  echo "pair $i: old $a ms, new $b ms"
  echo "$a" >>"$work/old.times"
  echo "$b" >>"$work/new.times"
  i=$((i + 1))
done
sed -n 's/^Total nodes: //p' "$work/new.moves" | sed 's/^/nodes (both): /'
echo "median processor time: old $(median <"$work/old.times") ms, new $(median <"$work/new.times") ms"

if [ "$instructions" = yes ]; then
  for build in old new; do
    eval engine=\$$build
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$engine" bench >/dev/null 2>"$work/callgrind" ||
      exit 1
    echo "instructions: $build $(sed -n 's/.*I *refs: *//p' "$work/callgrind")"
  done
fi
