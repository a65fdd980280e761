#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks it: the expected files are in it, its
# dependencies are declared, and the desktop entry and the AppStream metainfo validate.
# Usage: scripts/check-package.sh [BUILD_DIR]   (default build/dev; the build must be complete)
set -euo pipefail
build=$(cd "${1:-build/dev}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Packaged into a folder of our own so parallel runs and the build folder stay clean.
(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log"
    echo "FAIL: cpack did not build the package"
    exit 1
}
deb=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: no .deb produced"; exit 1; }
echo "Package: $(basename "$deb")"

dpkg-deb -c "$deb" | sed -E 's/^([^ ]+ +){5}//; s/ -> .*$//; s|^\./|/|' > "$work/contents"
expected=(
    /usr/bin/olvar-encounters
    /usr/bin/olvar-encounters-cli
    /usr/libexec/olvar-encounters/olvar-encounters-pdf
    /usr/share/applications/org.olvarworks.OlvarEncounters.desktop
    /usr/share/metainfo/org.olvarworks.OlvarEncounters.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/olvar-encounters.svg
    /usr/share/man/man1/olvar-encounters-cli.1.gz
)
if [ -d "$here/samples/charts" ]; then
    for chart in "$here"/samples/charts/*; do
        expected+=("/usr/share/olvar-encounters/charts/$(basename "$chart")")
    done
    for name in "Universal Monsters.oem" "Universal Animals.oem" Spring.oem Summer.oem \
        Autumn.oem Winter.oem; do
        grep -qxF "/usr/share/olvar-encounters/charts/$name" "$work/contents" ||
            fail "the sample charts lack $name"
    done
fi
for file in "${expected[@]}"; do
    # The manual page may be packaged compressed or not.
    grep -qxF "$file" "$work/contents" || grep -qxF "${file%.gz}" "$work/contents" ||
        fail "missing from the package: $file"
done

dpkg-deb -f "$deb" Package Version Maintainer Depends Description > "$work/control"
grep -q '^Maintainer: .\+' "$work/control" || fail "no maintainer declared"
grep -q '^Depends: .*libqt6widgets6' "$work/control" || fail "Qt Widgets not among the dependencies"
grep -q '^Depends: .*libqt6printsupport6' "$work/control" ||
    fail "Qt Print Support not among the dependencies"
grep -q '^Description: .\+' "$work/control" || fail "no description"
sed 's/^/  /' "$work/control"

# The installed desktop entry and metainfo, as the package holds them.
mkdir "$work/root"
dpkg-deb -x "$deb" "$work/root"
desktop="$work/root/usr/share/applications/org.olvarworks.OlvarEncounters.desktop"
if [ -f "$desktop" ]; then
    grep -qxF 'Path=/usr/share/olvar-encounters/charts' "$desktop" ||
        fail "the desktop entry does not start in the sample-chart folder"
    if command -v desktop-file-validate > /dev/null; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    else
        echo "desktop-file-validate not installed: desktop entry not validated"
    fi
fi
metainfo="$work/root/usr/share/metainfo/org.olvarworks.OlvarEncounters.metainfo.xml"
if [ -f "$metainfo" ]; then
    if command -v appstreamcli > /dev/null; then
        appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"
    else
        echo "appstreamcli not installed: metainfo not validated"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed"
    exit 1
fi
echo "Package checks passed"
