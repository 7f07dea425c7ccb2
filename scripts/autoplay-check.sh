#!/usr/bin/env bash
# Plays every level of the build with the autopilot, headless, from a fresh data folder, and
# checks the coins and unlocked levels the saved preferences end with against what the level
# records of the content pay (`farm rewards`). Then plays the first level again in a window,
# under a virtual X server, which must print the same line as the headless run.
# Usage: scripts/autoplay-check.sh [build dir, default build/dev] [content dir, default content]
# A content folder whose build has no "Gameplay" scene yet is checked with the autopilot's own
# small build (tests/data/autopilot) instead.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build/dev}"
content="${2:-content}"
farm="$build/farm"
if [[ ! -x "$farm" ]]; then
    echo "autoplay-check: $farm is not built (scripts/test.sh builds it)" >&2
    exit 1
fi
if ! grep -q '"name": *"Gameplay"' "$content/build.json"; then
    echo "autoplay-check: $content has no \"Gameplay\" scene yet; checking the autopilot's own build"
    content=tests/data/autopilot
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
seed=1

fail() {
    echo "autoplay-check: $*" >&2
    exit 1
}

# A preference the store does not hold reads as its default.
stored() {  # key default file
    local found
    found="$(grep -o "\"$1\": -\?[0-9]*" "$3" | grep -o -- '-\?[0-9]*$' || true)"
    echo "${found:-$2}"
}

status=0
"$farm" --content "$content" --headless --autoplay --seed "$seed" --data-dir "$work/data" \
    --stats >"$work/out" 2>"$work/log" || status=$?
cat "$work/out"
if ((status != 0)); then
    tail -n 20 "$work/log" >&2
    fail "the autopilot ended with status $status"
fi
grep -q '^level ' "$work/out" || fail "the autopilot finished no level"

"$farm" --content "$content" prefs --data-dir "$work/data" >"$work/prefs.json"
"$farm" --content "$content" rewards >"$work/expected.json"
echo "prefs: $(cat "$work/prefs.json")"
echo "expected from the level rewards: $(cat "$work/expected.json")"
for entry in Coins:0 UnlockedLevels:1; do
    key="${entry%%:*}"
    got="$(stored "$key" "${entry#*:}" "$work/prefs.json")"
    want="$(stored "$key" "${entry#*:}" "$work/expected.json")"
    ((got == want)) || fail "$key is $got after the autopilot's play; the level rewards make it $want"
done

# Shopping: after each level the autopilot buys the cheapest farmer and tractor its coins cover
# and chooses them. What it owns must have cost exactly what the level rewards left missing,
# and what it chose must be owned.
character_scene="$content/scenes/CharacterSelection.scene.json"
vehicle_scene="$content/scenes/VehicleSelection.scene.json"
if [[ -f "$character_scene" && -f "$vehicle_scene" ]]; then
    status=0
    "$farm" --content "$content" --headless --autoplay --shop --seed "$seed" \
        --data-dir "$work/shop" >"$work/shop.out" 2>"$work/shop.log" || status=$?
    if ((status != 0)); then
        cat "$work/shop.out"
        tail -n 20 "$work/shop.log" >&2
        fail "the shopping autopilot ended with status $status"
    fi
    "$farm" --content "$content" prefs --data-dir "$work/shop" >"$work/shop.json"
    echo "shop: $(cat "$work/shop.json")"
    spent=0
    for pair in PlayerUnlocked:CurrentPlayer:"$character_scene" VehicleUnlocked:CurrentVehicle:"$vehicle_scene"; do
        owned_key="${pair%%:*}"
        rest="${pair#*:}"
        chosen_key="${rest%%:*}"
        scene="${rest#*:}"
        index=0
        for price in $(grep -o '"Price": *[0-9]*' "$scene" | grep -o '[0-9]*$'); do
            if (("$(stored "$owned_key$index" 0 "$work/shop.json")" == 1)); then
                spent=$((spent + (index > 0 ? price : 0)))
            fi
            index=$((index + 1))
        done
        chosen="$(stored "$chosen_key" 0 "$work/shop.json")"
        (("$(stored "$owned_key$chosen" 0 "$work/shop.json")" == 1)) ||
            fail "$chosen_key is $chosen, which the shopping autopilot does not own"
    done
    ((spent > 0)) || fail "the shopping autopilot bought nothing"
    coins="$(stored Coins 0 "$work/shop.json")"
    earned="$(stored Coins 0 "$work/expected.json")"
    ((coins == earned - spent)) ||
        fail "the shopping autopilot has $coins coins; the rewards ($earned) less what it owns ($spent) make $((earned - spent))"
fi

if command -v xvfb-run >/dev/null; then
    export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
    status=0
    xvfb-run -a -s "-screen 0 1280x720x24" \
        "$farm" --content "$content" --autoplay --levels 1 --seed "$seed" \
        --data-dir "$work/window" >"$work/window.out" 2>"$work/window.log" || status=$?
    if ((status != 0)); then
        grep -v '^ALSA lib ' "$work/window.log" | tail -n 20 >&2 || true
        fail "the windowed autopilot ended with status $status"
    fi
    echo "windowed: $(cat "$work/window.out")"
    [[ "$(cat "$work/window.out")" == "$(grep -m1 '^level ' "$work/out")" ]] ||
        fail "the windowed run printed another line than the headless one"

    # The hand work (walking, holding MILK, tapping CHOP) in the window too: a headless run up
    # to and through the farmyard leaves it the selected level, which the window plays again.
    hands="$(grep -m1 '^level [0-9]* MilkAndWoods ' "$work/out" || true)"
    if [[ -n "$hands" ]]; then
        position="$(echo "$hands" | cut -d' ' -f2)"
        "$farm" --content "$content" --headless --autoplay --levels $((position + 1)) --seed "$seed" \
            --data-dir "$work/hands" >/dev/null 2>&1 || fail "the autopilot could not reach the farmyard"
        cp -r "$work/hands" "$work/hands-headless"
        "$farm" --content "$content" --headless --autoplay --levels 1 --seed "$seed" \
            --data-dir "$work/hands-headless" >"$work/hands-headless.out" 2>/dev/null ||
            fail "the autopilot could not play the farmyard again"
        status=0
        xvfb-run -a -s "-screen 0 1280x720x24" \
            "$farm" --content "$content" --autoplay --levels 1 --seed "$seed" \
            --data-dir "$work/hands" >"$work/hands.out" 2>"$work/hands.log" || status=$?
        if ((status != 0)); then
            grep -v '^ALSA lib ' "$work/hands.log" | tail -n 20 >&2 || true
            fail "the windowed autopilot ended with status $status in the farmyard"
        fi
        echo "windowed: $(cat "$work/hands.out")"
        [[ "$(cat "$work/hands.out")" == "$(cat "$work/hands-headless.out")" ]] ||
            fail "the windowed farmyard printed another line than the headless one"
    fi
else
    echo "autoplay-check: no xvfb-run here; the windowed run is skipped"
fi
echo "autoplay-check: passed"
