#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every tracked source file says its licence: an "SPDX-License-Identifier: MIT" line among its
# first five lines, as a comment of its own language. Source files are the C++ sources and
# headers, the shell and Python scripts, the CMake files, the Makefile, the manual pages, and the
# templates of the desktop entry and the metainfo; chart samples, test data and fuzz corpora are
# data, which the copyright file covers.
# Usage: scripts/check-spdx.sh [--add] [ROOT]
#   --add  writes the line into every source file that lacks it, then checks
#   ROOT   the git checkout to look at (default: the one this script is in)
set -euo pipefail
add=no
if [ "${1:-}" = "--add" ]; then
    add=yes
    shift
fi
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root"
if ! git rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    echo "not a git checkout: the licence check is skipped"
    exit 0
fi

# The comment that carries the line in a file of this name, or nothing for a file that is not
# a source file.
comment_for() {
    case "$1" in
        samples/* | tests/data/* | fuzz/corpus/*) ;;
        *.cpp | *.h) echo "// SPDX-License-Identifier: MIT" ;;
        *.sh | *.py | *.cmake | */CMakeLists.txt | CMakeLists.txt | Makefile | *.desktop.in | .ci/*)
            echo "# SPDX-License-Identifier: MIT" ;;
        *.[1-8]) echo '.\" SPDX-License-Identifier: MIT' ;;
        *.xml | *.xml.in) echo "<!-- SPDX-License-Identifier: MIT -->" ;;
    esac
}

# Puts the line at the top, after a #! line or an XML declaration, which must stay first.
add_line() {
    local file=$1 line=$2 first
    first=$(head -n 1 "$file")
    if [[ "$first" == '#!'* || "$first" == '<?xml'* ]]; then
        { printf '%s\n%s\n' "$first" "$line"; tail -n +2 "$file"; } > "$file.spdx"
    else
        { printf '%s\n' "$line"; cat "$file"; } > "$file.spdx"
    fi
    chmod --reference="$file" "$file.spdx"
    mv "$file.spdx" "$file"
}

missing=0
while IFS= read -r -d '' file; do
    line=$(comment_for "$file")
    [ -n "$line" ] && [ -f "$file" ] || continue
    head -n 5 "$file" | grep -q 'SPDX-License-Identifier: MIT' && continue
    if [ "$add" = yes ]; then
        add_line "$file" "$line"
        echo "added: $file"
    else
        echo "no SPDX-License-Identifier line: $file"
        missing=$((missing + 1))
    fi
done < <(git ls-files -z)

if [ "$missing" -ne 0 ]; then
    echo "$missing source file(s) without their licence line; scripts/check-spdx.sh --add adds it"
    exit 1
fi
echo "every source file carries its licence line"
