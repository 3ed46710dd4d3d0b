#!/usr/bin/env bash
# Builds the fuzzers of the settings file and of the game file with clang in build-fuzz/ and runs
# each for the given number of seconds (30 by default) on its seed files and whatever earlier runs
# added to them. Any fault stops the run and fails the script, leaving the input that shows it in
# build-fuzz/ (the game file's prefixed "game-").
#   tests/fuzz/run.sh [seconds] [more libFuzzer options, given to both...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=$root/build-fuzz
seconds=${1:-30}
shift || true

# stale FUZZER FOLDER...: the fuzzer is missing, or a source or header under a folder is newer.
stale() {
    local fuzzer=$1
    shift
    [ ! -x "$fuzzer" ] || [ -n "$(find "$@" -newer "$fuzzer" \( -name '*.h' -o -name '*.cpp' \) -print -quit)" ]
}

# compile FUZZER SOURCE...
compile() {
    local fuzzer=$1
    shift
    echo "Building $fuzzer"
    clang++ -std=c++20 -O1 -g -fno-omit-frame-pointer -Wall -Wextra -Wpedantic -Werror \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -I"$root" "$@" -o "$fuzzer"
}

mkdir -p "$out/corpus" "$out/game_corpus"

settings_fuzzer=$out/settings_fuzzer
if stale "$settings_fuzzer" "$root/settings" "$root/game/base.h" "$root/tests/fuzz"; then
    compile "$settings_fuzzer" \
        "$root/settings/ini_file.cpp" \
        "$root/settings/options.cpp" \
        "$root/settings/data_folder.cpp" \
        "$root/settings/safe_file.cpp" \
        "$root/tests/fuzz/settings_checks.cpp" \
        "$root/tests/fuzz/settings_fuzzer.cpp"
fi

# The game file is read by playing its moves: the whole rules library goes in, the model checker
# that the fuzzer holds the game to, and the hand that plays on at the table.
game_fuzzer=$out/game_file_fuzzer
if stale "$game_fuzzer" "$root/game" "$root/tests/support" "$root/tests/fuzz"; then
    compile "$game_fuzzer" \
        "$root"/game/*.cpp \
        "$root/tests/support/model_invariants.cpp" \
        "$root/tests/support/table_hand.cpp" \
        "$root/tests/fuzz/game_file_checks.cpp" \
        "$root/tests/fuzz/game_file_fuzzer.cpp"
fi

cp "$root"/tests/fuzz/corpus/* "$out/corpus/"
cp "$root"/tests/fuzz/game_corpus/* "$out/game_corpus/"
cd "$out"
"$settings_fuzzer" -max_total_time="$seconds" -dict="$root/tests/fuzz/settings.dict" \
    -artifact_prefix="$out/" -print_final_stats=1 "$@" "$out/corpus"
"$game_fuzzer" -max_total_time="$seconds" -dict="$root/tests/fuzz/game_file.dict" \
    -artifact_prefix="$out/game-" -print_final_stats=1 "$@" "$out/game_corpus"
