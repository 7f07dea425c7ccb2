#!/usr/bin/env bash
# Makes the game's sounds with sox: two music loops, the effects and two jingles, written to
# content/audio/ as small mono Ogg Vorbis files. The results are committed; run this again only
# to change a sound.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
out=content/audio
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

rate=22050
sx() { sox -R -q "$@"; }

# One note: tone NAME SECONDS VOICE [extra synth args]; writes a new file and echoes its name.
tone() {
    local name="$1" seconds="$2" voice="$3"
    shift 3
    local file
    file="$(mktemp -p "$work" note.XXXXXX.wav)"
    if [[ "$name" == rest ]]; then
        sx -n -r $rate -c 1 "$file" trim 0 "$seconds"
    else
        sx -n -r $rate -c 1 "$file" synth "$seconds" "$voice" "$name" "$@" \
            fade q 0.005 "$seconds" 0.05
    fi
    echo "$file"
}

# A line of notes "NAME:SECONDS ..." in one voice, joined end to end.
line() {
    local voice="$1" into="$2"
    shift 2
    local files=()
    for step in "$@"; do
        files+=("$(tone "${step%%:*}" "${step##*:}" "$voice")")
    done
    sx "${files[@]}" "$into"
}

encode() {  # encode WAV OGG: normalise a little below full scale, quality kept low for size
    sx "$1" -C 0 "$2" gain -n -3
}

# Menu music: a relaxed 12 s loop in C major, plucked melody over a soft square bass.
q=0.375
line pluck "$work/menu_melody.wav" \
    E4:$q G4:$q C5:$q G4:$q A4:$q G4:$q E4:$q D4:$q \
    C4:$q E4:$q G4:$q E4:$q F4:$q A4:$q G4:$q rest:$q \
    E4:$q G4:$q C5:$q D5:$q E5:$q D5:$q C5:$q A4:$q \
    G4:$q F4:$q E4:$q D4:$q C4:0.75 rest:0.75
line sine "$work/menu_bass.wav" \
    C3:1.5 A2:1.5 F2:1.5 G2:1.5 C3:1.5 A2:1.5 F2:1.5 G2:1.5
sx -m -v 0.7 "$work/menu_melody.wav" -v 0.45 "$work/menu_bass.wav" "$work/menu.wav"
encode "$work/menu.wav" "$out/music_menu.ogg"

# Gameplay music: a brisker 9.6 s loop in G major with a bouncing bass.
e=0.2
line pluck "$work/game_melody.wav" \
    G4:$e B4:$e D5:$e B4:$e G4:$e B4:$e D5:$e G5:$e \
    E5:$e D5:$e B4:$e A4:$e G4:$e A4:$e B4:$e rest:$e \
    C5:$e E5:$e D5:$e C5:$e B4:$e D5:$e C5:$e B4:$e \
    A4:$e B4:$e C5:$e A4:$e D5:0.4 rest:0.4 \
    G4:$e B4:$e D5:$e B4:$e E5:$e D5:$e B4:$e G4:$e \
    A4:$e C5:$e B4:$e A4:$e G4:0.8 rest:0.8
line square "$work/game_bass.wav" \
    G2:0.4 D3:0.4 G2:0.4 D3:0.4 E2:0.4 B2:0.4 E2:0.4 B2:0.4 \
    C3:0.4 G2:0.4 D3:0.4 A2:0.4 G2:0.4 D3:0.4 E2:0.4 B2:0.4 \
    C3:0.4 G2:0.4 D3:0.4 D3:0.4 G2:1.6
sx "$work/game_bass.wav" "$work/game_bass_soft.wav" lowpass 600 vol 0.35
sx -m -v 0.8 "$work/game_melody.wav" -v 0.8 "$work/game_bass_soft.wav" "$work/game.wav"
encode "$work/game.wav" "$out/music_gameplay.ogg"

# Effects.
sx -n -r $rate -c 1 "$work/button.wav" synth 0.06 sine 1400 fade q 0.002 0.06 0.04
encode "$work/button.wav" "$out/button.ogg"

line sine "$work/coin_raw.wav" B5:0.07 E6:0.22
sx "$work/coin_raw.wav" "$work/coin.wav" fade q 0 0.28 0.2
encode "$work/coin.wav" "$out/coin.ogg"

sx -n -r $rate -c 1 "$work/batch.wav" synth 0.18 sine 520-260 fade q 0.005 0.18 0.12
encode "$work/batch.wav" "$out/batch.ogg"

# Milking: two soft squirts of filtered noise.
sx -n -r $rate -c 1 "$work/squirt.wav" synth 0.16 pinknoise bandpass 2200 800 fade q 0.01 0.16 0.12
sx -n -r $rate -c 1 "$work/gap.wav" trim 0 0.12
sx "$work/squirt.wav" "$work/gap.wav" "$work/squirt.wav" "$work/gap.wav" "$work/milk.wav"
encode "$work/milk.wav" "$out/milk.ogg"

# Axe: a dull knock of low noise over a falling tone.
sx -n -r $rate -c 1 "$work/knock.wav" synth 0.25 brownnoise fade q 0.001 0.25 0.22
sx -n -r $rate -c 1 "$work/thud.wav" synth 0.25 sine 180-60 fade q 0.001 0.25 0.2
sx -m -v 0.6 "$work/knock.wav" -v 0.6 "$work/thud.wav" "$work/axe.wav"
encode "$work/axe.wav" "$out/axe.ogg"

# Jingles.
line pluck "$work/complete.wav" C5:0.12 E5:0.12 G5:0.12 C6:0.5 G5:0.12 C6:0.7
encode "$work/complete.wav" "$out/level_complete.ogg"
line triangle "$work/fail.wav" G4:0.25 F4:0.25 D4:0.25 B3:0.9
encode "$work/fail.wav" "$out/level_fail.ogg"

ls -l "$out"
