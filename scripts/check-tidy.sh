#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs clang-tidy with the repository's .clang-tidy over every source file but the tests and
# fails on any finding. Usage: check-tidy.sh BUILD_DIR (holding compile_commands.json).
set -eu
build_dir=$1
root=$(cd "$(dirname "$0")/.." && pwd)
tidy=$(command -v clang-tidy-14 || command -v clang-tidy || true)
if [ -z "$tidy" ]; then
    echo "clang-tidy is not installed; the check is skipped (apt install clang-tidy)"
    exit 0
fi
cd "$root"
find src -name "*.cpp" | sort |
    xargs -P "${OLVAR_TIDY_JOBS:-$(nproc)}" -n 2 "$tidy" -p "$build_dir" --quiet
