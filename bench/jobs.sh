#!/usr/bin/env bash
# Korvani Sudoku. Licensed under the MIT licence.
#
# Throughput of korvani-cli on one thread and on every core: generate and
# grade with --jobs 1 and --jobs N (N = the number of cores), each run
# several times in turn, one-thread and all-core runs alternating so that
# drift on a shared machine hits both alike. For each it prints the
# median wall-clock rate (items a second), the median CPU time per item
# (user + sys of the whole process, all threads), and the speed-up of the
# wall-clock rate, which should be at least 0.9 x N. The CPU time per
# item tells the parallel runs' own cost apart from other programs on the
# machine: when it stays level while the speed-up falls short, the cores
# were busy with someone else's work. The load average is printed before
# and after; measure at a quiet moment.
#
#   bench/jobs.sh [BUILD_DIR]        (JOBS_REPS=5 repetitions by default)
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${BUILD_DIR:-build}}
[[ $build = /* ]] || build=$repo/$build
cli=$build/src/cli/korvani-cli
reps=${JOBS_REPS:-5}
cores=$(nproc)

if [[ ! -x $cli ]]; then
  echo "jobs.sh: $cli is missing; build first (make build)" >&2
  exit 1
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
head -1500 "$repo/tests/data/corpus/se_bank_rated_9x9.txt" | cut -d' ' -f1 >"$tmp/grids.txt"
grids=$(wc -l <"$tmp/grids.txt" | tr -d ' ')
: >"$tmp/empty.txt"

# measure INPUT CMD: "cpu_seconds wall_seconds" of one run.
measure() {
  local input=$1 cmd=$2 t
  t=$({ TIMEFORMAT='%U %S %R'; time eval "$cmd" <"$input" >/dev/null 2>&1; } 2>&1)
  awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%.4f %.4f\n", a[1] + a[2], a[3] }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "== jobs: korvani-cli on 1 thread and on $cores, $reps repetitions"
echo "   load before $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"
printf '%-34s %6s %10s %12s %9s %8s\n' "row" "jobs" "items/s" "CPU ms/item" "speed-up" "target"

# row LABEL ITEMS INPUT CMD: CMD holds JOBS, replaced by 1 and by the cores.
row() {
  local label=$1 items=$2 input=$3 cmd=$4 rep
  : >"$tmp/one" && : >"$tmp/all"
  for rep in $(seq 1 "$reps"); do
    measure "$input" "${cmd//JOBS/1}" >>"$tmp/one"
    measure "$input" "${cmd//JOBS/$cores}" >>"$tmp/all"
  done
  local c1 w1 cn wn
  c1=$(cut -d' ' -f1 "$tmp/one" | median)
  w1=$(cut -d' ' -f2 "$tmp/one" | median)
  cn=$(cut -d' ' -f1 "$tmp/all" | median)
  wn=$(cut -d' ' -f2 "$tmp/all" | median)
  awk -v l="$label" -v n="$items" -v c1="$c1" -v w1="$w1" -v cn="$cn" -v wn="$wn" -v k="$cores" 'BEGIN {
      r1 = n / (w1 > 0 ? w1 : 1e-9); rn = n / (wn > 0 ? wn : 1e-9)
      printf "%-34s %6d %10.1f %12.3f %9s %8s\n", l, 1, r1, 1000 * c1 / n, "", ""
      s = rn / r1
      printf "%-34s %6d %10.1f %12.3f %9.2f %8.2f  %s\n", "", k, rn, 1000 * cn / n, s, 0.9 * k,
        (s >= 0.9 * k ? "met" : "missed") }'
}

row "generate 2 --count 120 (9x9)" 120 "$tmp/empty.txt" \
  "\"$cli\" --seed \$rep generate 2 --count 120 --jobs JOBS"
row "generate 4 --count 60 (9x9)" 60 "$tmp/empty.txt" \
  "\"$cli\" --seed \$rep generate 4 --count 60 --jobs JOBS"
row "grade ($grids SE bank grids)" "$grids" "$tmp/grids.txt" \
  "\"$cli\" --seed \$rep grade --jobs JOBS"
echo "   load after $(cut -d' ' -f1-3 /proc/loadavg)"
