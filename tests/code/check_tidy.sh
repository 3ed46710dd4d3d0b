#!/bin/sh
# Runs clang-tidy, with the checks of the root's .clang-tidy, over every source of the program,
# the tools and the benchmarks, one process a core; any warning fails.
# Usage: check_tidy.sh <clang-tidy> <source root> <build folder holding compile_commands.json>
set -eu
tidy=$1
root=$2
build=$3
cd "$root"
# xargs answers 123 when any clang-tidy failed; every file is still checked, so one run lists all.
find game ai settings ui app tools bench -name '*.cpp' | sort |
    xargs -P "$(nproc)" -n 1 "$tidy" -p "$build" --quiet --warnings-as-errors='*' \
        --header-filter="^$root/(game|ai|settings|ui|app|tools|bench)/"
