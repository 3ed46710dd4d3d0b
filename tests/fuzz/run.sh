#!/usr/bin/env bash
# Builds the settings-file fuzzer with clang in build-fuzz/ and runs it for the given number of
# seconds (30 by default) on the seed files and whatever earlier runs added to them. Any fault
# stops the run and fails the script, leaving the input that shows it in build-fuzz/.
#   tests/fuzz/run.sh [seconds] [more libFuzzer options...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$root/build-fuzz
seconds=${1:-30}
shift || true

sources=(
    "$root/settings/ini_file.cpp"
    "$root/settings/options.cpp"
    "$root/settings/data_folder.cpp"
    "$root/tests/fuzz/settings_checks.cpp"
    "$root/tests/fuzz/settings_fuzzer.cpp"
)
fuzzer=$out/settings_fuzzer
mkdir -p "$out/corpus"

# Rebuilt only when a source or header of the settings or of the fuzzer is newer.
if [ ! -x "$fuzzer" ] || [ -n "$(find "$root/settings" "$root/game/base.h" "$root/tests/fuzz" \
        -newer "$fuzzer" \( -name '*.h' -o -name '*.cpp' \) -print -quit)" ]; then
    echo "Building $fuzzer"
    clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer -Wall -Wextra -Wpedantic -Werror \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -I"$root" "${sources[@]}" -o "$fuzzer"
fi

cp "$root"/tests/fuzz/corpus/* "$out/corpus/"
cd "$out"
"$fuzzer" -max_total_time="$seconds" -dict="$root/tests/fuzz/settings.dict" \
    -artifact_prefix="$out/" -print_final_stats=1 "$@" "$out/corpus"
