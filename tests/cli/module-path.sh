#!/usr/bin/env bash
# The tool loads its module only from beside its executable. When /proc/self/exe cannot be read
# (here: /proc hidden in a private mount namespace), it refuses with an error instead of looking
# the module up relative to the working directory, where a planted one waits.
#   module-path.sh CLI PLANTED_MODULE MODULE_RELATIVE_PATH
set -u
CLI=$1
PLANTED=$2
RELATIVE=$3
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
mkdir -p "$T/cwd/$(dirname "$RELATIVE")"
cp "$PLANTED" "$T/cwd/$RELATIVE"
export PD_PLANTED_MARKER=$T/planted-module-ran

no_proc() {
    if [ "$(id -u)" = 0 ]; then
        unshare -m sh -c 'mount -t tmpfs none /proc && exec "$@"' sh "$@"
    else
        unshare -Urm sh -c 'mount -t tmpfs none /proc && exec "$@"' sh "$@"
    fi
}

# The namespace itself must work, else the check says nothing.
if ! no_proc true 2>"$T/err"; then
    echo "cannot hide /proc here: $(cat "$T/err")"
    [ "${CI:-}" = true ] && exit 1
    exit 77
fi

cd "$T/cwd" || exit 1
# Without /proc the loader cannot resolve $ORIGIN either, so the private library is named here
# (absolute, as a packager's wrapper would); what is tested is the tool's own module loading.
KIT_DIR=$(cd "$(dirname "$CLI")/../$(dirname "$RELATIVE")" && pwd)
LD_LIBRARY_PATH=$KIT_DIR no_proc "$CLI" --version >"$T/out" 2>"$T/err"
rc=$?
fail=0
[ ! -e "$PD_PLANTED_MARKER" ] || { echo "FAIL: the module in the working directory ran"; fail=1; }
[ "$rc" = 1 ] || { echo "FAIL: exit status $rc, want 1"; fail=1; }
grep -q "no absolute path" "$T/err" || { echo "FAIL: no clear error: $(cat "$T/out" "$T/err")"; fail=1; }
# Without the library named, the loader refuses at once; nothing from here runs either.
no_proc "$CLI" --version >"$T/out" 2>"$T/err" && { echo "FAIL: started without its library"; fail=1; }
[ ! -e "$PD_PLANTED_MARKER" ] || { echo "FAIL: the module in the working directory ran"; fail=1; }
# With /proc the tool runs as ever.
"$CLI" --version >"$T/out" 2>&1 || { echo "FAIL: the tool does not run: $(cat "$T/out")"; fail=1; }
[ ! -e "$PD_PLANTED_MARKER" ] || { echo "FAIL: the module in the working directory ran"; fail=1; }
exit $fail
