#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The licence check fails on a tracked source file without its line and names that file alone,
# and --add mends it: the line goes after a #! line, and the file keeps its mode.
# Usage: tests/scripts/spdx_check_test.sh CHECK_SCRIPT
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
git init -q .
mkdir -p src samples/charts
printf 'int main() {}\n' > src/bare.cpp
printf '// SPDX-License-Identifier: MIT\n#pragma once\n' > src/marked.h
printf '#!/bin/sh\necho hi\n' > src/run.sh
chmod +x src/run.sh
printf 'OlvarWorks - Encounter\r\n' > samples/charts/Chart.oen
git add -A

fail() { echo "FAIL: $*"; exit 1; }
if "$check" "$work" > out.txt; then fail "the check passed with files lacking the line"; fi
grep -qx 'no SPDX-License-Identifier line: src/bare.cpp' out.txt || fail "bare.cpp not named"
grep -qx 'no SPDX-License-Identifier line: src/run.sh' out.txt || fail "run.sh not named"
grep -q 'marked.h\|Chart.oen' out.txt && fail "a file with the line, or a chart, was named"

"$check" --add "$work" > /dev/null || fail "--add did not mend the files"
[ "$(head -n 1 src/run.sh)" = '#!/bin/sh' ] || fail "the #! line is no longer first"
[ "$(sed -n 2p src/run.sh)" = '# SPDX-License-Identifier: MIT' ] || fail "no line after #!"
[ -x src/run.sh ] || fail "the script lost its mode"
[ "$(head -n 1 src/bare.cpp)" = '// SPDX-License-Identifier: MIT' ] || fail "no line in bare.cpp"
"$check" "$work" > /dev/null || fail "the check fails after --add"
echo "the licence check finds and mends files without their line"
