#!/usr/bin/env bash
# Kills the autoplay with SIGKILL at random moments, again and again on one data folder, and
# after each kill checks the saved preferences: the store reads (farm prefs, which only reads),
# holds valid values, nothing was set aside as damaged, and the coins and unlocked levels never
# went down, nor below what the last level line before the kill had printed. Every other kill
# lands just after a level line (a level has just completed and been saved).
# Usage: scripts/kill-check.sh [build dir, default build/dev] [kills, default 100]
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build="${1:-build/dev}"
kills="${2:-100}"
farm="$build/farm"
content=content
if [[ ! -x "$farm" ]]; then
    echo "kill-check: $farm is not built (scripts/test.sh builds it)" >&2
    exit 1
fi
if ! grep -q '"name": *"Gameplay"' "$content/build.json"; then
    content=tests/data/autopilot  # the autopilot's own small build, until the game has levels
fi

work="$(mktemp -d)"
player=""
cleanup() {
    [[ -z "$player" ]] || kill -9 "$player" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
data="$work/data"
mkdir -p "$data"

fail() {
    echo "kill-check: after kill $kill: $*" >&2
    echo "kill-check: the run's output:" >&2
    cat "$work/out" >&2 || true
    exit 1
}

# The value of an integer preference in farm prefs' JSON, or the default.
stored() {  # key default json
    local found
    found="$(grep -o "\"$1\": -\?[0-9]*" <<<"$3" | grep -o -- '-\?[0-9]*$' || true)"
    echo "${found:-$2}"
}

coins=0
unlocked=1
after_level=0
random_kills=0
RANDOM=18
for ((kill = 1; kill <= kills; kill++)); do
    : >"$work/out"
    "$farm" --content "$content" --headless --autoplay --seed "$kill" --data-dir "$data" \
        >"$work/out" 2>"$work/err" &
    player=$!
    if ((kill % 2 == 0)); then
        # Just after a level completes: wait for the next level line, then kill at once.
        lines=0
        for ((wait = 0; wait < 3000; wait++)); do
            lines="$(grep -c ' completed in \| failed in ' "$work/out" || true)"
            ((lines == 0)) || break
            kill -0 "$player" 2>/dev/null || break
            sleep 0.002
        done
        ((lines == 0)) || after_level=$((after_level + 1))
    else
        # Anywhere in the first moments of a run, start-up included (autoplay plays a level in
        # a fraction of a second).
        sleep "0.$(printf '%03d' $((RANDOM % 700)))"
        random_kills=$((random_kills + 1))
    fi
    kill -9 "$player" 2>/dev/null || true
    wait "$player" 2>/dev/null || true
    player=""

    if ! prefs="$("$farm" prefs --data-dir "$data" 2>"$work/prefs-err")"; then
        fail "the store does not read: $(cat "$work/prefs-err")"
    fi
    if compgen -G "$data/*.corrupt-*" >/dev/null; then
        fail "the store was set aside as damaged: $(ls "$data")"
    fi
    now_coins="$(stored Coins 0 "$prefs")"
    now_unlocked="$(stored UnlockedLevels 1 "$prefs")"
    ((now_coins >= 0)) || fail "negative coins: $prefs"
    ((now_unlocked >= 1)) || fail "fewer than one unlocked level: $prefs"
    ((now_coins >= coins)) || fail "coins went down from $coins: $prefs"
    ((now_unlocked >= unlocked)) || fail "unlocked levels went down from $unlocked: $prefs"
    # A level line is printed after its level was saved: what it says is on disk.
    if last="$(grep ' coins [0-9]*, unlocked [0-9]*' "$work/out" | tail -1)" && [[ -n "$last" ]]; then
        said_coins="$(sed 's/.* coins \([0-9]*\),.*/\1/' <<<"$last")"
        said_unlocked="$(sed 's/.* unlocked \([0-9]*\).*/\1/' <<<"$last")"
        ((now_coins >= said_coins)) || fail "the line \"$last\" was printed but $prefs is stored"
        ((now_unlocked >= said_unlocked)) || fail "the line \"$last\" was printed but $prefs is stored"
    fi
    coins=$now_coins
    unlocked=$now_unlocked
done
echo "kill-check: $kills kills ($after_level just after a level line, $random_kills at random" \
    "moments): the store read after each, coins rose to $coins, unlocked levels to $unlocked," \
    "never down"
