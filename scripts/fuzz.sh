#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/, clang with libFuzzer, ASan and UBSan) and
# runs all three at once, each for a bounded time: FUZZ_SEKUNDEN, 30 by default.
# Each starts from the seed corpus in fuzz/corpus and keeps what it finds
# new in build/fuzz/korpus; an input that breaks a check is written to
# build/fuzz/funde and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${FUZZ_SEKUNDEN:-30}
bau=build/fuzz

cmake -S fuzz -B "$bau" -G Ninja -DCMAKE_CXX_COMPILER=clang++-16 >/dev/null
cmake --build "$bau"

ziele=(texte engine datei)
pids=()
for ziel in "${ziele[@]}"; do
    mkdir -p "$bau/korpus/$ziel" "$bau/funde"
    "$bau/fuzz_$ziel" "$bau/korpus/$ziel" "fuzz/corpus/$ziel" -dict="fuzz/$ziel.dict" \
        -max_total_time="$sekunden" -artifact_prefix="$bau/funde/" -print_final_stats=1 \
        >"$bau/fuzz_$ziel.log" 2>&1 &
    pids+=($!)
done

fehler=0
for i in "${!ziele[@]}"; do
    ziel=${ziele[$i]}
    if wait "${pids[$i]}"; then
        echo "fuzz_$ziel: $(grep -E '^stat::number_of_executed_units' "$bau/fuzz_$ziel.log" | awk '{print $2}') runs in $sekunden s, no fault"
    else
        echo "fuzz_$ziel FAILED:" >&2
        tail -n 40 "$bau/fuzz_$ziel.log" >&2
        fehler=1
    fi
done
exit $fehler
