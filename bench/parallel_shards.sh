#!/usr/bin/env bash
# Korvani Sudoku. Licensed under the MIT licence.
#
# One seeded `generate` run split into shards and run through GNU parallel
# on this machine, as it would run over several machines: every shard
# makes its share (`--shard I/N`), the shards' lines are taken in turn,
# and the result must be byte for byte what one process makes with the
# same seed and count. The README shows the same run with --sshlogin over
# several machines and as a Slurm job array.
#
#   bench/parallel_shards.sh [CLI] [SHARDS] [COUNT] [LEVEL]
#       (build/src/cli/korvani-cli, 4 shards, 40 puzzles, Mild)
#
# SEED (2027) and SIZE (9) may be set in the environment. Exits 0 when the
# outputs are identical, 1 when they differ or a run failed, 77 when GNU
# parallel is not installed (Debian package `parallel`; `make setup`
# installs it).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cli=${1:-$repo/build/src/cli/korvani-cli}
shards=${2:-4}
count=${3:-40}
level=${4:-Mild}
seed=${SEED:-2027}
size=${SIZE:-9}

if ! command -v parallel >/dev/null; then
  echo "parallel_shards.sh: GNU parallel is not installed (make setup installs it); skipped"
  exit 77
fi
if [[ ! -x $cli ]]; then
  echo "parallel_shards.sh: $cli is not an executable; build first (make build)" >&2
  exit 1
fi
cli=$(realpath "$cli")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The one-process run, on one thread so that the shards have the cores.
"$cli" --seed "$seed" generate "$level" --size "$size" --count "$count" --jobs 1 --quiet \
  >"$work/one.txt"

# The shards, one job each; a shard that fails stops the others and the
# script. --will-cite keeps parallel's notice about citing it off the
# terminal.
parallel --will-cite --jobs "$shards" --halt now,fail=1 \
  "'$cli' --seed $seed generate $level --size $size --count $count --shard {}/$shards --jobs 1 --quiet > '$work/shard.{}.txt'" \
  ::: $(seq 0 $((shards - 1)))

# Shard I holds puzzles I, I + N, I + 2N, ...: taking a line of each shard
# in turn gives the one run's order (paste pads the shorter shards with
# empty lines, which sed drops).
shard_files=()
for ((i = 0; i < shards; i++)); do shard_files+=("$work/shard.$i.txt"); done
paste -d '\n' "${shard_files[@]}" | sed '/^$/d' >"$work/merged.txt"

lines=$(wc -l <"$work/one.txt" | tr -d ' ')
if cmp -s "$work/one.txt" "$work/merged.txt"; then
  echo "parallel_shards.sh: $shards shards through GNU parallel, merged: identical to the one-process run ($lines puzzles, seed $seed, $level, ${size}x$size)"
  exit 0
fi
echo "parallel_shards.sh: the merged shards differ from the one-process run:" >&2
diff "$work/one.txt" "$work/merged.txt" | head -20 >&2
exit 1
