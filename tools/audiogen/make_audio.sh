#!/bin/sh
# Builds the sound generator and writes every music track, layered stem and sound effect
# into audio/ as Ogg Vorbis. The same source gives the same sounds (the files' bytes still
# differ between runs: each Ogg stream gets a fresh serial number).
set -e
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=${TMPDIR:-/tmp}/orvande-audiogen
cmake -S "$here" -B "$build" -G Ninja >/dev/null
cmake --build "$build" >/dev/null
mkdir -p "$root/audio"
"$build/audiogen" "$root/audio"
du -ch "$root/audio"/*.ogg | tail -1
