#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the program from a build folder in a demo profile of its own: a settings store under
# <build>/demo-profile whose chart paths name the bundled sample charts, with the sample-chart
# folder as the current folder. The profile is filled only when it is new, so a second run comes
# back where the first was left; delete <build>/demo-profile to start afresh.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-build/dev}" && pwd)
samples="$root/samples/charts"
profile="$build/demo-profile"
store="$profile/Olvar Encounters/Olvar Encounters.conf"

# One value of the store's INI format: quoted, with backslashes and quotes escaped.
ini_value() {
    local value=${1//\\/\\\\}
    printf '"%s"' "${value//\"/\\\"}"
}

# The first sample chart with this extension, by name.
sample() {
    local found
    found=$(find "$samples" -maxdepth 1 -type f -name "*.$1" | LC_ALL=C sort | head -n 1)
    if [[ -z $found ]]; then
        echo "run-demo: no .$1 chart in $samples" >&2
        exit 1
    fi
    printf '%s' "$found"
}

if [[ ! -e $store ]]; then
    mkdir -p "$(dirname "$store")"
    tmp="$store.new"
    {
        echo "[Files]"
        echo "MainChart=$(ini_value "$(sample oen)")"
        echo "SocialChart=$(ini_value "$(sample oes)")"
        echo "TerrainChart=$(ini_value "$(sample oet)")"
        echo "VegChart=$(ini_value "$(sample oev)")"
        echo "WaterChart=$(ini_value "$(sample oew)")"
        # The universal and weather charts by their default names, found in the current folder.
        echo "UniversalAnimals=$(ini_value "Universal Animals.oem")"
        echo "UniversalMonsters=$(ini_value "Universal Monsters.oem")"
        echo "SpringChart=$(ini_value "Spring.oem")"
        echo "SummerChart=$(ini_value "Summer.oem")"
        echo "AutumnChart=$(ini_value "Autumn.oem")"
        echo "WinterChart=$(ini_value "Winter.oem")"
    } >"$tmp"
    mv "$tmp" "$store"
    echo "run-demo: new demo profile in $profile"
fi

cd "$samples"
XDG_CONFIG_HOME="$profile" exec "$build/src/app/olvar-encounters"
