#!/usr/bin/env bash
# Korvani Sudoku. Licensed under the MIT licence.
#
# Byte-for-byte comparison of two korvani-cli binaries on everything the
# solver and the creator write: every grid of every file in
# tests/data/corpus through `solve --json`, `solve --json --guess`,
# `solve --json --hint` and `solve --count --json`, plus `grade`,
# `generate` and `book` with fixed seeds. Meant for engine work that must
# not change a single byte of output; it takes a few minutes, so it is not
# part of `make test` (the golden test is).
#
# Seeded `grade` and `generate` outputs changed once when every grid and
# puzzle of a run got a random stream of its own (made from --seed and its
# number): a binary from before that change differs from one after it in
# those outputs alone, and is no reference for them.
#
#   bench/compare_outputs.sh OLD_CLI NEW_CLI [WORK_DIR]
#
# WORK_DIR (default /tmp/korvani-compare) keeps the outputs; those of
# OLD_CLI are reused as long as the binary is the same file content, so a
# reference binary only runs once. Exits 1 when anything differs, naming
# each output that does.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 OLD_CLI NEW_CLI [WORK_DIR]" >&2
  exit 2
fi
old_cli=$(realpath "$1")
new_cli=$(realpath "$2")
work=${3:-/tmp/korvani-compare}
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
corpus=$repo/tests/data/corpus
for cli in "$old_cli" "$new_cli"; do
  [[ -x $cli ]] || { echo "compare_outputs.sh: $cli is not an executable" >&2; exit 2; }
done

mkdir -p "$work/grids"
for file in "$corpus"/*.txt; do
  cut -d' ' -f1 "$file" >"$work/grids/$(basename "$file" .txt)"
done

# run CLI OUT_DIR: every output of CLI, one file each.
run() {
  local cli=$1 out=$2 grids name seed level size
  mkdir -p "$out"
  for grids in "$work"/grids/*; do
    name=$(basename "$grids")
    "$cli" solve --json <"$grids" >"$out/solve.$name" 2>&1 || true
    "$cli" solve --json --guess <"$grids" >"$out/solve-guess.$name" 2>&1 || true
    "$cli" solve --json --hint <"$grids" >"$out/solve-hint.$name" 2>&1 || true
    "$cli" solve --json --count <"$grids" >"$out/solve-count.$name" 2>&1 || true
  done
  # Plain text: the same log with Unix line ends and the summary lines.
  head -200 "$work/grids/se_bank_rated_9x9" | "$cli" solve --guess --hint >"$out/solve-text" 2>&1 || true
  for seed in 1 3 7; do
    head -300 "$work/grids/se_bank_rated_9x9" |
      "$cli" --seed "$seed" grade --json >"$out/grade-json.$seed" 2>&1 || true
    "$cli" --seed "$seed" grade --json <"$work/grids/gecode_janko_16x16" >"$out/grade-16.$seed" 2>&1 || true
    head -20 "$work/grids/magictour_top1465_9x9" |
      "$cli" --seed "$seed" grade --verbose --runs 4 >"$out/grade-verbose.$seed" 2>&1 || true
    for level in 0 1 2 3 4; do
      "$cli" --seed "$seed" generate "$level" --count 3 --json \
        >"$out/generate.$seed.$level" 2>&1 || true
      "$cli" --seed "$seed" generate "$level" --count 2 --accept --verbose \
        >"$out/generate-accept.$seed.$level" 2>&1 || true
    done
    for level in 0 1 2; do
      "$cli" --seed "$seed" generate "$level" --size 16 --accept --json \
        >"$out/generate-16.$seed.$level" 2>&1 || true
    done
    rm -f "$out/book.ini" "$out/book.ini.lock"
    for level in 0 1 2 3 4; do
      "$cli" --seed "$seed" --profile "$out/book.ini" book get "$level" \
        >>"$out/book.$seed" 2>&1 || true
    done
    cat "$out/book.ini" >>"$out/book.$seed" 2>/dev/null || true
    rm -f "$out/book.ini" "$out/book.ini.lock"
  done
}

old_sum=$(sha256sum "$old_cli" | cut -d' ' -f1)
if [[ ! -f $work/old/.binary || $(cat "$work/old/.binary") != "$old_sum" ]]; then
  echo "compare_outputs.sh: recording the outputs of $old_cli ..."
  rm -rf "$work/old"
  run "$old_cli" "$work/old"
  echo "$old_sum" >"$work/old/.binary"
fi
echo "compare_outputs.sh: running $new_cli ..."
rm -rf "$work/new"
run "$new_cli" "$work/new"

differ=0
count=0
for file in "$work"/old/*; do
  name=$(basename "$file")
  count=$((count + 1))
  if ! cmp -s "$file" "$work/new/$name"; then
    echo "DIFFERS: $name ($(cmp "$file" "$work/new/$name" 2>&1 | head -1))"
    differ=$((differ + 1))
  fi
done
if [[ $differ -ne 0 ]]; then
  echo "compare_outputs.sh: $differ of $count outputs differ (see $work/old and $work/new)"
  exit 1
fi
echo "compare_outputs.sh: all $count outputs identical"
