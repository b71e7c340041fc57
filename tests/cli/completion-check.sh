#!/usr/bin/env bash
# The bash and zsh completion the build wrote offer, command by command, what --help lists.
#   completion-check.sh CLI GENERATED_DIR
set -u
CLI=$1
BASH_FILE=$2/pellucarion-diri-cli
ZSH_FILE=$2/_pellucarion-diri-cli
export QT_QPA_PLATFORM=offscreen
pass=0 fail=0
same() { # NAME EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then pass=$((pass + 1)); else echo "FAIL: $1"; echo "  --help: $2"; echo "  completion: $3"; fail=$((fail + 1)); fi
}
sorted() { tr ' ' '\n' | sed '/^$/d' | sort -u | tr '\n' ' '; }

# What bash would offer for the words given (the last one being completed).
complete_bash() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _pellucarion_diri_cli
             printf "%s\n" "${COMPREPLY[@]}"' _ "$BASH_FILE" "$@" | sorted
}
# The options a --help text lists: -x and --long at the start of its option lines.
help_options() {
    grep -E '^ {2,6}-' | sed -E 's/^ +//; s/  .*//; s/,//; s/ [^-][^ ]*$//' | sorted
}

commands=$("$CLI" --help | sed -n '/^Commands:/,/^$/p' | awk 'NF > 1 && /^  / {print $1}' | sorted)
# The tool's own options (-v before a command, --help, --version) as its --help lists them.
same "commands (bash)" "$(echo "$commands help $("$CLI" --help | help_options)" | sorted)" "$(complete_bash pellucarion-diri-cli '')"
same "a command after -v (bash)" "$(echo "$commands help" | sorted)" "$(complete_bash pellucarion-diri-cli -v '' | tr ' ' '\n' | grep -v '^-' | sorted)"
bash -n "$BASH_FILE" && pass=$((pass + 1)) || { echo "FAIL: bash syntax"; fail=$((fail + 1)); }

if command -v zsh >/dev/null; then
    zsh -n "$ZSH_FILE" && pass=$((pass + 1)) || { echo "FAIL: zsh syntax"; fail=$((fail + 1)); }
    same "commands (zsh)" "$(echo "$commands help" | sorted)" \
        "$(sed -n "/^  commands=(/,/^  )/p" "$ZSH_FILE" | sed -n "s/^    '\([a-z_-]*\):.*/\1/p" | sorted)"
fi

for c in $commands help; do
    want=$("$CLI" help "$c" | help_options)
    same "$c options (bash)" "$want" "$(complete_bash pellucarion-diri-cli "$c" -)"
    if command -v zsh >/dev/null; then
        # The _arguments specs of the command's branch: {-o+,--output=} and '--size=[...' forms.
        block=$(sed -n "/^    $c)\$/,/^      ;;/p" "$ZSH_FILE")
        got=$( { grep -oE "\{-[a-zA-Z][+]?,--[a-z-]+=?\}" <<<"$block" | tr -d '{}+=' | tr ',' ' '
                 grep -oE "^ +'[*]--[a-z-]+|^ +'\(- \*\)--[a-z-]+" <<<"$block" | grep -oE -- "--[a-z-]+"; } | sorted)
        same "$c options (zsh)" "$want" "$got"
    fi
done
# Values: a file after -o, the words of autostart, the commands after help.
same "autostart words" "off on status " "$(complete_bash pellucarion-diri-cli autostart '')"
same "help's commands" "$(echo "$commands help" | sorted)" "$(complete_bash pellucarion-diri-cli help '')"
same "a file after --output=" "$ZSH_FILE " "$(complete_bash pellucarion-diri-cli compose --output = "${ZSH_FILE%-cli}")"
same "a file after -o" "$ZSH_FILE " "$(complete_bash pellucarion-diri-cli decode x -o "${ZSH_FILE%-cli}")"
same "no file for a size" "" "$(complete_bash pellucarion-diri-cli resize "$BASH_FILE" "$BASH_FILE")"

echo "$pass passed, $fail failed"
[ "$fail" = 0 ]
