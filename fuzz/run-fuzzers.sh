#!/usr/bin/env bash
# Runs each fuzzer for SECONDS from its seeds; new inputs are kept in BUILD/corpus. Prints the
# executions and the coverage each reached, and fails with the fuzzer's report on a finding.
set -euo pipefail
build="$1"
seconds="$2"
for name in project conversion site picture; do
  case $name in
    project) fuzzer=ProjectReaderFuzzer ;;
    conversion) fuzzer=ConversionFuzzer ;;
    site) fuzzer=SiteFuzzer ;;
    picture) fuzzer=PictureFuzzer ;;
  esac
  mkdir -p "$build/corpus/$name" "$build/findings"
  log="$build/$fuzzer.log"
  if ! "$build/fuzz/$fuzzer" -max_total_time="$seconds" -max_len=65536 -print_final_stats=1 \
      -artifact_prefix="$build/findings/" "$build/corpus/$name" "$build/seeds/$name" >"$log" 2>&1; then
    cat "$log"
    echo "$fuzzer found a fault; the input is in $build/findings/" >&2
    exit 1
  fi
  status=$(grep -E '^#[0-9]+[[:space:]]' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [^ ]+' || true)
  runs=$(grep -oE '^Done [0-9]+ runs in [0-9]+ second' "$log" | tail -1 || true)
  echo "$fuzzer: ${runs:-no runs}s, ${status:-no coverage line}"
done
