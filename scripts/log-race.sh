#!/bin/sh
# SPDX-License-Identifier: MIT
# Many rounds of several recording processes started at once on a log that does not exist yet:
# each round must end with every process's entries in the log and no file set aside.
# Run by hand (best beside a CPU load); prints the rounds that lost something.
#   scripts/log-race.sh [CLI] [ROUNDS] [PROCESSES]
set -u
cli=${1:-build/ci/src/cli/olvar-encounters-cli}
rounds=${2:-200}
processes=${3:-4}
times=20
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
round=1
while [ "$round" -le "$rounds" ]; do
    rm -rf "$dir/round"
    mkdir "$dir/round"
    log="$dir/round/log.sqlite"
    n=1
    pids=
    while [ "$n" -le "$processes" ]; do
        "$cli" --log "$log" dice d6 --times "$times" --record >/dev/null 2>"$dir/round/err$n" &
        pids="$pids $!"
        n=$((n + 1))
    done
    status=0
    for pid in $pids; do wait "$pid" || status=1; done
    count=$(sqlite3 "$log" 'SELECT count(*) FROM entries' 2>&1)
    aside=$(find "$dir/round" -name '*.damaged-*' | wc -l)
    if [ "$status" -ne 0 ] || [ "$count" != $((times * processes)) ] || [ "$aside" -ne 0 ]; then
        failed=$((failed + 1))
        echo "round $round: exit status $status, $count entries, $aside set aside"
        cat "$dir"/round/err*
    fi
    round=$((round + 1))
done
echo "$failed of $rounds rounds lost something"
[ "$failed" -eq 0 ]
