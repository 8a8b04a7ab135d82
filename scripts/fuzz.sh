#!/usr/bin/env bash
# Runs libFuzzer targets of the fuzz tree (make fuzz builds it): each for SECONDS on WORKERS
# workers, from its seed corpus fuzz/corpus/NAME into a working corpus under OUT (so the seeds in
# the tree stay small), and prints one line per target with its exec count and findings.
#   scripts/fuzz.sh [-t SECONDS] [-w WORKERS] [-o OUT] [NAME…]    (names without "fuzz_"; default all)
set -euo pipefail
seconds=60 workers=1 out=build-fuzz/runs
while getopts "t:w:o:" opt; do
  case $opt in
    t) seconds=$OPTARG ;;
    w) workers=$OPTARG ;;
    o) out=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
root=$(cd "$(dirname "$0")/.." && pwd)
tree=${FUZZ_BUILD:-$root/build-fuzz}
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for f in "$root"/fuzz/*.cpp; do names+=("$(basename "$f" .cpp)"); done
fi
status=0
for name in "${names[@]}"; do
  bin=$tree/fuzz/fuzz_$name
  [ -x "$bin" ] || { echo "$name: $bin is not built (make fuzz)"; status=1; continue; }
  seeds=$root/fuzz/corpus/$name
  # Without its seeds libFuzzer exits at once: that is a broken target, not a clean run.
  [ -d "$seeds" ] || { echo "$name: no seed corpus in $seeds"; status=1; continue; }
  work=$out/$name
  mkdir -p "$work/corpus" "$work/findings"
  # Leaks are findings too; -rss_limit_mb is libFuzzer's own default, said out loud.
  (cd "$work" && ASAN_OPTIONS=detect_leaks=1 "$bin" corpus "$seeds" \
      -max_total_time="$seconds" -workers="$workers" -jobs="$workers" -rss_limit_mb=2048 \
      -artifact_prefix=findings/ -print_final_stats=1 > log.txt 2>&1) || true
  # With several workers each job writes fuzz-N.log and the parent repeats them in log.txt:
  # count the jobs' own logs, or log.txt alone when the target ran as one process.
  logs=("$work"/fuzz-*.log)
  [ -e "${logs[0]}" ] || logs=("$work/log.txt")
  execs=$(cat "${logs[@]}" 2>/dev/null | sed -n 's/^stat::number_of_executed_units: *//p' | awk '{s+=$1} END {print s+0}')
  # Crashes, leaks, time-outs and memory blow-ups are findings. A "slow unit" is only an input
  # that took over ten seconds of wall time, which a busy machine produces on its own: it is
  # counted apart, to be run again by hand (the target's binary with the file as argument).
  found=$(find "$work/findings" -type f ! -name 'slow-unit-*' | wc -l)
  slow=$(find "$work/findings" -type f -name 'slow-unit-*' | wc -l)
  echo "$name: $execs runs in ${seconds}s on $workers workers, $found findings, $slow slow units"
  [ "$found" -eq 0 ] || status=1
  # A target that ran nothing (it could not start) has not run clean.
  [ "$execs" -gt 0 ] || { echo "$name: ran nothing, see $work/log.txt"; status=1; }
done
exit $status
