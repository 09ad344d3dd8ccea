#!/usr/bin/env bash
# usage: layering.sh REPOSITORY. Runs the layering check on one-line source trees.
set -euo pipefail
repository=$1

# expect allowed|refused FOLDER INCLUDE
expect() {
    local tree outcome=allowed
    tree=$(mktemp -d)
    cp "$repository/src/layers.txt" "$tree"
    mkdir -p "$tree/$2"
    echo "#include $3" >"$tree/$2/File.cpp"
    "$repository/tools/check-layers" "$tree" >/dev/null || outcome=refused
    rm -r "$tree"
    [[ $outcome == "$1" ]] || { echo "$2 including $3 was $outcome"; exit 1; }
}

expect allowed vehicle/core '"engine/scene/Object.h"'
expect allowed vehicle_control/ai '"vehicle/core/Zelk.h"'
expect refused vehicle/core '"vehicle_control/ai/Zelk_AI.h"'
expect refused engine/core '"engine/scene/Object.h"'
expect refused workshop/car '"driving_modes/core/Pelto.h"'
expect refused vehicle/core '"vehicle/../quests/Quest.h"'
expect refused quests/hud '<SDL.h>'
