#!/usr/bin/env bash
# Runs inside desktop-session (private session bus, fresh XDG folders): the Calendar options
# window's addresses with passwords, the passwords in GNOME Keyring of the session and in no file
# of the program's.
#   calendar-secret-e2e.sh TEST_PROGRAM
set -u
TEST=$1
. "$(dirname "$0")/../support/e2e-lib.sh"
command -v gnome-keyring-daemon >/dev/null || skip "gnome-keyring-daemon is not installed (scripts/deps/feeds.txt)"

# The keyring of the session, unlocked, holding the secrets.
eval "$(printf 'login-pw' | gnome-keyring-daemon --unlock --components=secrets)"
export GNOME_KEYRING_CONTROL

QT_QPA_PLATFORM=offscreen "$TEST" >"$DSESSION_DIR/test.log" 2>&1 && ok "the window's passwords went to the keyring" \
    || { bad "the window's secret test failed"; cat "$DSESSION_DIR/test.log"; }

# The passwords the test typed are in no file of ours (the keyring's own file is encrypted).
for secret in Typed-s3cret In-the-addre55; do
    if grep -rqF -- "$secret" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$XDG_DATA_HOME/pellucarion-diri" 2>/dev/null; then
        bad "$secret is written in a file: $(grep -rlF -- "$secret" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME")"
    else
        ok "$secret is in no file of the program's"
    fi
done
grep -q '^EventSources=' "$XDG_CONFIG_HOME/Brastelmark Group/Pellucarion Diri.conf" && ok "the list was saved" \
    || bad "no EventSources saved"
finish
