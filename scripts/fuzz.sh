#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 600)
# on the seed corpus in fuzz/corpus; fails on the first finding.
# New inputs go to build/fuzz/found/, never into the repository's seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DVARNADEL_CORE_ONLY=ON -DVARNADEL_BUILD_TESTS=OFF -DVARNADEL_BUILD_FUZZERS=ON >/dev/null
cmake --build build/fuzz --parallel "$(nproc)"
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    found=build/fuzz/found/$target
    mkdir -p "$found"
    echo "fuzzing $target for ${seconds}s"
    log=build/fuzz/$target.log
    if ! build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
            -artifact_prefix=build/fuzz/ -print_final_stats=1 "$found" "$seeds" >"$log" 2>&1; then
        tail -n 40 "$log"
        echo "$target found a fault; the input is in build/fuzz/"
        exit 1
    fi
    grep -E '^stat::number_of_executed_units' "$log"
done
