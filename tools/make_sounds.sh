#!/usr/bin/env bash
# Makes the app's sound clips with sox: soft, short and small (mono, 22.05 kHz, Ogg Vorbis).
# Run from anywhere; the clips land in content/sounds/ beside the catalogue.
set -euo pipefail

out="$(cd "$(dirname "$0")/.." && pwd)/content/sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

rate=22050
# Lower quality than the default keeps every clip within tens of kilobytes.
quality=1

# One note: a sine with a quiet octave above it, a fast attack and a soft decay.
note() { # file frequency seconds
  sox -q -r "$rate" -c 2 -n "$1" synth "$3" sine "$2" sine "$(echo "$2 * 2" | bc -l)" \
    remix 1v0.8,2v0.2 fade q 0.005 "$3" "$(echo "$3 * 0.85" | bc -l)"
}

# A chord held for the music loop: three sines, slowly swelling and fading.
chord() { # file seconds frequencies...
  local file="$1" seconds="$2"
  shift 2
  local tones=()
  for frequency in "$@"; do tones+=(sine "$frequency"); done
  sox -q -r "$rate" -c "$#" -n "$file" synth "$seconds" "${tones[@]}" remix - \
    tremolo 0.5 20 fade t 0.4 "$seconds" 0.5
}

# Joins the parts into one clip, softened above the cut-off and normalised to the peak level.
encode() { # peak-dB output cutoff-Hz parts...
  local peak="$1" output="$2" cutoff="$3"
  shift 3
  sox -q "$@" -C "$quality" "$out/$output" lowpass "$cutoff" gain -n "$peak"
}

# Taps: two short, muted clicks a fifth apart, so repeated taps do not sound mechanical.
note "$work/tap_a.wav" 660 0.07
note "$work/tap_b.wav" 990 0.06
encode -12 tap_a.ogg 3000 "$work/tap_a.wav"
encode -12 tap_b.ogg 3000 "$work/tap_b.wav"

# Charm: a two-note bell, the second note a fifth higher.
note "$work/charm_1.wav" 1318.5 0.12
note "$work/charm_2.wav" 1975.5 0.45
encode -9 charm.ogg 6000 "$work/charm_1.wav" "$work/charm_2.wav"

# Save: a rising major arpeggio ending on the octave.
note "$work/save_1.wav" 523.25 0.11
note "$work/save_2.wav" 659.25 0.11
note "$work/save_3.wav" 783.99 0.11
note "$work/save_4.wav" 1046.5 0.4
encode -9 save.ogg 6000 "$work/save_1.wav" "$work/save_2.wav" "$work/save_3.wav" "$work/save_4.wav"

# Music: four calm chords (C, A minor, F, G) of 1.5 s each, a loop of 6 s.
chord "$work/music_1.wav" 1.5 261.63 329.63 392.00
chord "$work/music_2.wav" 1.5 220.00 261.63 329.63
chord "$work/music_3.wav" 1.5 174.61 220.00 261.63
chord "$work/music_4.wav" 1.5 196.00 246.94 293.66
encode -14 music.ogg 1800 "$work/music_1.wav" "$work/music_2.wav" "$work/music_3.wav" \
  "$work/music_4.wav"

ls -l "$out"/*.ogg
