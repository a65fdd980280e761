#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package in a build folder and checks it: the expected files are in it, its
# dependencies are declared, the desktop entry and the AppStream metainfo validate, and lintian
# (when installed) has nothing to say about it, pedantic remarks included.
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
    /usr/games/olvar-encounters
    /usr/games/olvar-encounters-cli
    /usr/libexec/olvar-encounters/olvar-encounters-pdf
    /usr/share/applications/org.olvarworks.olvar_encounters.desktop
    /usr/share/metainfo/org.olvarworks.olvar_encounters.metainfo.xml
    /usr/share/icons/hicolor/scalable/apps/olvar-encounters.svg
    /usr/share/man/man6/olvar-encounters-cli.6.gz
    /usr/share/man/man6/olvar-encounters.6.gz
    /usr/share/doc/olvar-encounters/copyright
    /usr/share/doc/olvar-encounters/changelog.gz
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
    grep -qxF "$file" "$work/contents" || fail "missing from the package: $file"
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
desktop="$work/root/usr/share/applications/org.olvarworks.olvar_encounters.desktop"
if [ -f "$desktop" ]; then
    grep -qxF 'Path=/usr/share/olvar-encounters/charts' "$desktop" ||
        fail "the desktop entry does not start in the sample-chart folder"
    grep -qxF 'Exec=/usr/games/olvar-encounters' "$desktop" ||
        fail "the desktop entry does not start the installed program"
    if command -v desktop-file-validate > /dev/null; then
        desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    else
        echo "desktop-file-validate not installed: desktop entry not validated"
    fi
fi
metainfo="$work/root/usr/share/metainfo/org.olvarworks.olvar_encounters.metainfo.xml"
if [ -f "$metainfo" ]; then
    if command -v appstreamcli > /dev/null; then
        # Clean means no remark at all, pedantic ones included.
        appstreamcli validate --pedantic --no-net "$metainfo" > "$work/appstream.log" 2>&1 ||
            fail "appstreamcli rejects the metainfo"
        cat "$work/appstream.log"
        grep -q '^[EWIP]: ' "$work/appstream.log" && fail "appstreamcli has remarks on the metainfo"
        grep -qF '<project_license>MIT</project_license>' "$metainfo" ||
            fail "the metainfo names no MIT licence"
        grep -qF '<release version="'"$(dpkg-deb -f "$deb" Version)"'"' "$metainfo" ||
            fail "the metainfo has no release of the package's version"
    else
        echo "appstreamcli not installed: metainfo not validated"
    fi
fi

# The licence in the package: machine-readable, MIT (Expat) for everything, the charts included.
copyright="$work/root/usr/share/doc/olvar-encounters/copyright"
if [ -f "$copyright" ]; then
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        "$copyright" || fail "the copyright file is not in the machine-readable format"
    grep -qx 'License: Expat' "$copyright" || fail "the copyright file names no MIT licence"
fi
# The installed command line says its version and licence.
cli="$work/root/usr/games/olvar-encounters-cli"
if [ -x "$cli" ]; then
    "$cli" --version > "$work/version" || fail "olvar-encounters-cli --version fails"
    grep -q "MIT" "$work/version" || fail "olvar-encounters-cli --version names no licence"
fi

# lintian, as a distribution runs it, with every remark shown: it must print nothing.
if command -v lintian > /dev/null; then
    # Its one remark on running as root (as CI does) is about lintian, not the package.
    lintian --pedantic --display-info --display-experimental --no-cfg "$deb" 2>&1 |
        grep -vxF 'running with root privileges is not recommended!' > "$work/lintian.log" || true
    if [ -s "$work/lintian.log" ]; then
        cat "$work/lintian.log"
        fail "lintian has remarks on the package"
    else
        echo "lintian --pedantic: no remarks"
    fi
else
    echo "lintian not installed: the package is not linted"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures package check(s) failed"
    exit 1
fi
echo "Package checks passed"
