#!/usr/bin/env bash
# Every command of pellucarion-diri-cli reads its command line with the one parser: each form of
# an argument is taken the same way, refused the same way, and paths keep their bytes.
#   argument-forms.sh CLI PICTURE
set -u
CLI=$1
PIC=$2
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
export XDG_CONFIG_HOME=$T/config XDG_DATA_HOME=$T/data QT_QPA_PLATFORM=offscreen HOME=$T
# A desktop of our own: WallpaperCommand copies the bitmap the program sets.
mkdir -p "$XDG_CONFIG_HOME/Brastelmark Group"
printf '[General]\nWallpaperCommand=cp %%f %s\n' "$T/shown.bmp" >"$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf"
pass=0 fail=0
ok() { pass=$((pass + 1)); }
bad() { echo "FAIL: $*"; fail=$((fail + 1)); }

# run EXPECTED_STATUS EXPECTED_TEXT ARGS...: the status, and the text in stdout or stderr.
run() {
    local want=$1 text=$2
    shift 2
    "$CLI" "$@" >"$T/out" 2>"$T/err"
    local rc=$?
    if [ "$rc" != "$want" ] || { [ -n "$text" ] && ! grep -qaF -- "$text" "$T/out" "$T/err"; }; then
        bad "$* -> $rc (want $want, '$text'): $(cat "$T/out" "$T/err")"
    else
        ok
    fi
}

commands=$("$CLI" --help | sed -n '/^Commands:/,/^$/p' | awk 'NF > 1 && /^  / {print $1}')
[ "$(echo $commands)" = "autostart compose decode desktop doctor events install monitors next random redraw resize restore show" ] ||
    echo "note: commands are now: $(echo $commands)"
SIZE_RULE="WIDTHxHEIGHT, each 1 to 32767, at most 268435456 pixels in all"
for c in $commands; do
    run 0 "Usage: pellucarion-diri-cli $c" "$c" --help
    run 0 "Usage: pellucarion-diri-cli $c" "$c" -h
    run 0 "Usage: pellucarion-diri-cli $c" help "$c"
    # Unknown options, in either long form and short: exit 2 with the command's usage.
    for opt in --bogus --bogus=1 -Q; do
        run 2 "unknown option '$opt'" "$c" "$opt"
        grep -qF "Usage: pellucarion-diri-cli $c" "$T/err" || bad "$c $opt: no usage line"
    done
    # The same size rule wherever a size is taken, in both forms.
    if "$CLI" help "$c" | grep -q -- '--screen WxH'; then
        run 2 "--screen takes $SIZE_RULE" "$c" --screen 32768x1
        run 2 "--screen takes $SIZE_RULE" "$c" --screen=0x5
        run 2 "--screen takes $SIZE_RULE" "$c" --screen=16384x16385
        run 2 "--screen takes $SIZE_RULE" "$c" --screen
    fi
done
run 2 "'40000x1' is not a size $SIZE_RULE" resize "$PIC" 40000x1 -o "$T/r.png"
run 2 "--size takes $SIZE_RULE" compose "$PIC" -o "$T/c.bmp" --size=32767x8193

# -- ends the options in every command: what follows is an argument.
run 2 "too many arguments ('--help')" install "$PIC" -- --help
run 2 "no arguments are taken ('--help')" redraw -- --help
run 2 "unknown argument '--help'" autostart -- --help
run 1 "" decode -o "$T/d.png" -- --help
run 2 "too many arguments ('-o')" decode -- --help -o "$T/d.png"
run 2 "too many arguments ('-v')" random "$T" -- -v
for c in doctor events monitors next restore show; do
    run 2 "no arguments are taken ('--')" "$c" -- --
done

# Value forms: -o F, --output F, --output=F, -oF write the same picture.
for form in "-o $T/a.png" "--output $T/b.png" "--output=$T/c.png" "-o$T/d.png"; do
    # shellcheck disable=SC2086
    run 0 "" decode "$PIC" $form
done
for f in b c d; do cmp -s "$T/a.png" "$T/$f.png" && ok || bad "decode -o forms differ ($f)"; done
run 0 "" compose "$PIC" -o "$T/w1.bmp" --size 64x48 --screen 64x48 --date 2026-12-24 --locale en_US --no-stretch
run 0 "" compose "$PIC" --output="$T/w2.bmp" --size=64x48 --screen=64x48 --date=2026-12-24 --locale=en_US --no-stretch
run 0 "" compose --stretch --no-stretch --locale en_US --date=2026-12-24 --screen 64x48 --size=64x48 -o"$T/w3.bmp" -- "$PIC"
cmp -s "$T/w1.bmp" "$T/w2.bmp" && cmp -s "$T/w1.bmp" "$T/w3.bmp" && ok || bad "compose forms differ"
run 0 "" resize "$PIC" 8x6 --output="$T/r.png"
[ "$(identify -format %wx%h "$T/r.png")" = 8x6 ] && ok || bad "resize --output="

# install, random and redraw take --screen=WxH and --screen WxH alike, and -v.
for form in "--screen=64x48" "--screen 40x30"; do
    rm -f "$T/shown.bmp"
    # shellcheck disable=SC2086
    run 0 "$PIC" install -v "$PIC" $form
    want=${form#--screen?}
    [ "$(identify -format %wx%h "$T/shown.bmp")" = "$want" ] && ok || bad "install $form"
done
mkdir -p "$T/collection" && cp "$PIC" "$T/collection/only.png"
run 0 "$T/collection/only.png" random --verbose --screen=32x24 "$T/collection"
run 0 "$T/collection/only.png" redraw --screen=16x12 -v
[ "$(identify -format %wx%h "$T/shown.bmp")" = 16x12 ] && ok || bad "redraw --screen="

# The calendar flags and --calendar-monitors in both forms, their words in any letter case; -v before
# the command.
run 0 "" compose "$PIC" -o "$T/f1.bmp" --screen 64x48 --date 2026-12-24 --locale en_US \
    --week-start monday --week-numbers --corner bottom-left --calendar-size 60
run 0 "" -v compose "$PIC" --output="$T/f2.bmp" --screen=64x48 --date=2026-12-24 --locale=en_US \
    --week-start=Monday --no-week-numbers --week-numbers --corner=BOTTOM-LEFT --calendar-size=60
cmp -s "$T/f1.bmp" "$T/f2.bmp" && ok || bad "calendar flag forms differ"
run 2 "--corner takes top-right, top-left, bottom-right or bottom-left" install "$PIC" --corner=middle
run 2 "--calendar-monitors takes primary or all" redraw --calendar-monitors
run 2 "--week-numbers takes no value" next --week-numbers=true
rm -f "$T/shown.bmp"
run 0 "" next --calendar-monitors=all --screen 16x12 --verbose
[ "$(identify -format %wx%h "$T/shown.bmp")" = 16x12 ] && ok || bad "next --screen"
run 0 "$T/collection/only.png" random "$T/collection" --calendar-size 40 --week-start=locale -v
run 0 "Pellucarion.bmp" compose "$PIC" --monitors --output="$T/walls" --calendar-monitors=primary --date=2026-12-24
run 2 "--calendar-monitors goes with --monitors" compose "$PIC" -o "$T/w4.bmp" --calendar-monitors=all

# A path that is not UTF-8 reaches the file system and the settings file as the same bytes.
latin=$T/$'caf\xe9 -- =.png'
cp "$PIC" "$latin"
run 0 "" install "$latin" --screen=32x24
grep -qaF -- "$latin" "$XDG_DATA_HOME/pellucarion-diri/pellucarionlite.cfg" && ok || bad "install kept the bytes"
out=$T/$'\xff.png'
run 0 "" decode --output="$out" -- "$latin"
[ -s "$out" ] && ok || bad "decode wrote a non-UTF-8 output name"
out=$T/$'w\xfe.png'
run 0 "" compose "$latin" -o "$out" --screen=32x24
[ "$(identify -format %wx%h "$out")" = 32x24 ] && ok || bad "compose wrote a non-UTF-8 PNG name"

echo "$pass passed, $fail failed"
[ "$fail" = 0 ]
