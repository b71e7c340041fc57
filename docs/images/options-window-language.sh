#!/usr/bin/env bash
# Takes the picture of the options window in another language for the README, from the build in
# build/, on a throw-away X desktop without a notification area (the window then opens by itself):
#   docs/images/options-window-language.sh [LANGUAGE]    (default de: docs/images/options-window-de.png)
# The collection is a copy of the bundled samples under a relative installation directory, so the
# picture shows no path of the machine it was taken on.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
language=${1:-de}
program=$root/build/bin/pellucarion-diri
[ -x "$program" ] || { echo "build the program first (cmake --build build)" >&2; exit 1; }
# The script's own scratch directory: the program runs in it, the collection sits below it.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/Pellucarion Diri/Images"
cp "$root"/data/Images/* "$scratch/Pellucarion Diri/Images/"
bash "$root/tests/support/desktop-session" --tray none --fresh-home -- bash -c '
    set -eu
    program=$1 language=$2 scratch=$3 out=$4
    mkdir -p "$XDG_CONFIG_HOME/Brastelmark Group"
    printf "[General]\nInstalledDir=Pellucarion Diri\n" >"$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
    cd "$scratch"
    LANGUAGE=$language "$program" >"$scratch/program.log" 2>&1 &
    running=$!
    window=$(xdotool search --sync --onlyvisible --name "^Pellucarion Diri 1\\.0\$" | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Once two pictures in a row agree, the window has finished drawing.
    previous=""
    for i in $(seq 100); do
        import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$scratch/shot.png"
        sum=$(md5sum <"$scratch/shot.png")
        [ "$sum" = "$previous" ] && break
        previous=$sum
        sleep 0.2
    done
    cp "$scratch/shot.png" "$out"
    kill "$running"
    echo "wrote $out"
' bash "$program" "$language" "$scratch" "$root/docs/images/options-window-$language.png"
