#!/usr/bin/env bash
# Korvani Sudoku. Licensed under the MIT licence.
#
# Side-by-side timings of korvani-cli and qqwing (Debian package qqwing),
# a C++ generator, solver and rater, on the same inputs.
#
#   bench/peers.sh [BUILD_DIR]        (make bench runs it with its BUILD_DIR)
#   TDOKU_DIR=/path/to/tdoku bench/peers.sh [BUILD_DIR]
#
# Each row runs ours and theirs in turn, REPS times (default 5, env
# PEERS_REPS), so that drift on a shared machine hits both alike, and
# reports the median. Rates are items per second of CPU time (user + sys of
# the whole process, start-up included): on a loaded machine the wall clock
# measures the other processes as much as ours, so it is shown only as a
# second ratio. Ours runs on one thread (--jobs 1), as qqwing does, so the
# rows compare the work of one core; bench/jobs.sh measures all cores. The
# puzzle sets are the repository's own, in tests/data/corpus.
#
# The complete search (row 4) is compared with tdoku (t-dillon/tdoku,
# BSD-2-Clause), the fastest published solver: with TDOKU_DIR naming a
# checkout of it, its solver is built here (-O3 -march=native) and counts
# the solutions of the same puzzle files with the same limit of two, per
# CPU second, as exhaustive_bench does for ours; without it, the rates
# tdoku's authors published stand in. Nothing of tdoku is kept.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-${BUILD_DIR:-build}}
[[ $build = /* ]] || build=$repo/$build
cli=$build/src/cli/korvani-cli
exhaustive_bench=$build/bench/exhaustive_bench
corpus=$repo/tests/data/corpus
reps=${PEERS_REPS:-5}
# The published rates of the fastest known exhaustive solver on a machine
# of this kind, per puzzle set; a complete search cannot hope for much more.
# None was published for the forum's hardest list with a limit of two.
fastest_clue17=173000
fastest_top1465=74000
fastest_forum=""
tdoku_dir=${TDOKU_DIR:-}

if [[ ! -x $cli ]]; then
  echo "peers.sh: $cli is missing; build first (make build)" >&2
  exit 1
fi
if [[ ! -d $corpus ]]; then
  echo "peers.sh: corpus folder $corpus is missing" >&2
  exit 1
fi
if ! command -v qqwing >/dev/null; then
  echo "Installing qqwing (the peer) ..."
  sudo=""
  [[ $(id -u) = 0 ]] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends qqwing
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cut -d' ' -f1 "$corpus/se_bank_rated_9x9.txt" >"$tmp/se_bank.txt"
cut -d' ' -f1 "$corpus/17clue_every10th_9x9.txt" >"$tmp/clue17.txt"
cut -d' ' -f1 "$corpus/magictour_top1465_9x9.txt" >"$tmp/top1465.txt"
cut -d' ' -f1 "$corpus/forum_hardest_1106_9x9.txt" >"$tmp/forum.txt"
cut -d' ' -f1 "$corpus/gecode_janko_16x16.txt" >"$tmp/janko16.txt"
: >"$tmp/empty.txt"
lines() { wc -l <"$1" | tr -d ' '; }

# Runs a shell command with stdin from $1 and prints "cpu_seconds wall_seconds".
measure() {
  local input=$1 cmd=$2 t
  t=$({ TIMEFORMAT='%U %S %R'; time eval "$cmd" <"$input" >/dev/null 2>&1; } 2>&1)
  awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%.4f %.4f\n", a[1] + a[2], a[3] }'
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-44s %12s %12s %8s %8s\n' "row (items per CPU second)" "ours" "theirs" "ratio" "wall" >"$tmp/table"

# row LABEL OURS_ITEMS OURS_INPUT OURS_CMD THEIRS_ITEMS THEIRS_INPUT THEIRS_CMD
# Commands may use $rep (1..REPS), e.g. as a seed.
row() {
  local label=$1 our_items=$2 our_input=$3 our_cmd=$4 their_items=$5 their_input=$6 their_cmd=$7
  : >"$tmp/o" && : >"$tmp/t"
  for rep in $(seq 1 "$reps"); do
    measure "$our_input" "$our_cmd" >>"$tmp/o"
    measure "$their_input" "$their_cmd" >>"$tmp/t"
  done
  local oc tc ow tw
  oc=$(cut -d' ' -f1 "$tmp/o" | median)
  tc=$(cut -d' ' -f1 "$tmp/t" | median)
  ow=$(cut -d' ' -f2 "$tmp/o" | median)
  tw=$(cut -d' ' -f2 "$tmp/t" | median)
  awk -v l="$label" -v oi="$our_items" -v ti="$their_items" -v oc="$oc" -v tc="$tc" \
      -v ow="$ow" -v tw="$tw" 'BEGIN {
        o = oi / (oc > 0 ? oc : 1e-9); t = ti / (tc > 0 ? tc : 1e-9)
        wo = oi / (ow > 0 ? ow : 1e-9); wt = ti / (tw > 0 ? tw : 1e-9)
        printf "%-44s %12.1f %12.1f %8.2f %8.2f\n", l, o, t, o / t, wo / wt }' | tee -a "$tmp/table"
}

# ours_only LABEL ITEMS INPUT CMD: a rate, and the median seconds per item.
ours_only() {
  local label=$1 items=$2 input=$3 cmd=$4
  : >"$tmp/o"
  for rep in $(seq 1 "$reps"); do measure "$input" "$cmd" >>"$tmp/o"; done
  local oc
  oc=$(cut -d' ' -f1 "$tmp/o" | median)
  awk -v l="$label" -v n="$items" -v oc="$oc" 'BEGIN {
        printf "%-44s %12.1f %12s %8s %8s   (%.2f ms each)\n", l, n / (oc > 0 ? oc : 1e-9), "-", "-", "-", 1000 * oc / n }' |
    tee -a "$tmp/table"
}

echo "== peers: korvani-cli against qqwing $(qqwing --version 2>/dev/null | head -1), $reps repetitions"
echo "   $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%Y-%m-%d %H:%M UTC')"

# 1. Generation, each level against qqwing's nearest difficulty. The counts
# give each side about a second a repetition.
gen_row() {
  local level=$1 our_n=$2 difficulty=$3 their_n=$4
  row "1. generate L$level vs $difficulty" "$our_n" "$tmp/empty.txt" \
    "\"$cli\" --seed \$rep generate $level --accept --count $our_n --jobs 1" \
    "$their_n" "$tmp/empty.txt" "qqwing --generate $their_n --difficulty $difficulty"
}
gen_row 0 60 simple 3
gen_row 1 60 easy 40
gen_row 2 60 intermediate 20
gen_row 3 40 expert 60
gen_row 4 30 expert 60

# 2. Grading: our ten-run grade against qqwing's solve with its rating.
se=$(lines "$tmp/se_bank.txt")
row "2. grade SE bank ($se grids)" "$se" "$tmp/se_bank.txt" "\"$cli\" --seed \$rep grade --jobs 1" \
  "$se" "$tmp/se_bank.txt" "qqwing --solve --stats"

# 3. Explained solving: every step written out on both sides.
row "3. explained solve SE bank" "$se" "$tmp/se_bank.txt" "\"$cli\" solve --jobs 1" \
  "$se" "$tmp/se_bank.txt" "qqwing --solve --instructions --history"

# 4. Exhaustive solving against the fastest known solver.
if [[ -n $tdoku_dir ]]; then
  # A driver of our own: reads a puzzle file, then counts the solutions of
  # every puzzle up to two, over and over for at least half a CPU second a
  # repetition, and prints the median puzzles per CPU second.
  cat >"$tmp/tdoku_count.cc" <<'DRIVER'
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>
extern "C" std::size_t TdokuSolverDpllTriadSimd(const char*, std::size_t, std::uint32_t, char*,
                                                std::size_t*);
static double CpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}
int main(int argc, char** argv) {
  std::ifstream in(argv[1]);
  const int reps = std::atoi(argv[2]);
  std::vector<std::string> puzzles;
  for (std::string line; std::getline(in, line);) {
    if (line.size() < 81) continue;
    line.resize(81);
    std::replace(line.begin(), line.end(), '0', '.');  // tdoku's empty cell
    puzzles.push_back(line);
  }
  std::vector<double> rates;
  char solution[81];
  std::size_t guesses = 0, not_unique = 0;
  for (int rep = 0; rep < reps; ++rep) {
    const double start = CpuSeconds();
    double took = 0;
    std::size_t solved = 0;
    do {
      for (const std::string& p : puzzles) {
        not_unique += TdokuSolverDpllTriadSimd(p.c_str(), 2, 0, solution, &guesses) != 1;
      }
      solved += puzzles.size();
      took = CpuSeconds() - start;
    } while (took < 0.5);
    rates.push_back(static_cast<double>(solved) / took);
  }
  std::sort(rates.begin(), rates.end());
  std::printf("%.1f %zu\n", rates[rates.size() / 2], not_unique);
}
DRIVER
  echo "Building tdoku's solver from $tdoku_dir ..."
  c++ -O3 -march=native -std=c++17 -fno-exceptions -fno-rtti -o "$tmp/tdoku_count" \
    "$tmp/tdoku_count.cc" "$tdoku_dir/src/solver_dpll_triad_simd.cc" "$tdoku_dir/src/util.cc"
  for set in clue17 top1465 forum; do
    read -r rate not_unique < <("$tmp/tdoku_count" "$tmp/$set.txt" "$reps")
    [[ $not_unique = 0 ]] || echo "peers.sh: tdoku found $not_unique puzzles of $set not unique" >&2
    printf -v "fastest_$set" '%s' "$rate"
  done
  fastest_name="tdoku, measured"
else
  fastest_name="tdoku, published"
fi
echo "   row 4 theirs: $fastest_name"
fastest_of() {
  case $1 in
    clue17 | *Clue17*) echo "$fastest_clue17" ;;
    top1465 | *Top1465*) echo "$fastest_top1465" ;;
    *) echo "$fastest_forum" ;;
  esac
}
for set in clue17 top1465 forum; do
  n=$(lines "$tmp/$set.txt")
  : >"$tmp/o"
  for rep in $(seq 1 "$reps"); do measure "$tmp/$set.txt" "\"$cli\" solve --count --jobs 1" >>"$tmp/o"; done
  oc=$(cut -d' ' -f1 "$tmp/o" | median)
  awk -v l="4. solve --count $set ($n)" -v n="$n" -v oc="$oc" -v f="$(fastest_of $set)" 'BEGIN {
        o = n / (oc > 0 ? oc : 1e-9)
        if (f == "") printf "%-44s %12.1f %12s %8s %8s\n", l, o, "-", "-", "-"
        else printf "%-44s %12.1f %12.1f %8.2f %8s\n", l, o, f, o / f, "-" }' | tee -a "$tmp/table"
done
if [[ -x $exhaustive_bench ]]; then
  "$exhaustive_bench" --benchmark_filter='SolveCorpus/(Clue17|Top1465|ForumHardest)/2' \
    --benchmark_format=csv --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    2>/dev/null |
    while IFS= read -r line; do
      name=${line%%,*}
      name=${name//\"/}
      echo "$line,$(fastest_of "$name")"
    done |
    awk -F, '/_median"?,/ {
        for (i = 1; i <= NF; ++i) if (h[i] == "items_per_second") r = $i
        name = $1; gsub(/"/, "", name); f = $NF
        if (f == "") printf "%-44s %12.1f %12s %8s %8s\n", "4. " name " (bench)", r, "-", "-", "-"
        else printf "%-44s %12.1f %12.1f %8.2f %8s\n", "4. " name " (bench)", r, f, r / f, "-" }
      /^name,/ { for (i = 1; i <= NF; ++i) h[i] = $i }' | tee -a "$tmp/table"
fi

# 5. 16x16, ours alone: generation per level, explained solving.
for level in 0 1 2; do
  ours_only "5. 16x16 generate L$level" 1 "$tmp/empty.txt" \
    "\"$cli\" --seed \$rep generate $level --size 16 --accept --count 1"
done
ours_only "5. 16x16 explained solve janko ($(lines "$tmp/janko16.txt"))" "$(lines "$tmp/janko16.txt")" \
  "$tmp/janko16.txt" "\"$cli\" solve"

echo
echo "== peers summary (ratio: ours / theirs by CPU time; wall: the same by wall clock)"
cat "$tmp/table"
