#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo as software centres read them: both validators clean.
#   validate-data.sh SOURCE_DIR
set -u
DATA=$1/data
ID=net.brastelmark.PellucarionDiri
. "$(dirname "$0")/../support/e2e-lib.sh"
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || skip "$tool is missing (packages desktop-file-utils, appstream)"
done
fail=0
out=$(desktop-file-validate "$DATA/$ID.desktop" 2>&1)
if [ -n "$out" ]; then echo "desktop-file-validate:"; echo "$out"; fail=1; fi

# --pedantic also names the capitals in the id; they are the session bus name's, as in GNOME's own
# ids (org.gnome.TextEditor), so that one note is expected and nothing else is allowed.
out=$(appstreamcli validate --pedantic --no-net --format yaml "$DATA/$ID.metainfo.xml" 2>&1)
tags=$(printf '%s\n' "$out" | sed -n 's/^- tag: //p' | sort -u)
if [ "$tags" != cid-contains-uppercase-letter ]; then
    echo "appstreamcli validate --pedantic:"; echo "$out"; fail=1
fi
# The metainfo's launchable, icon and screenshots are what the repository holds.
grep -q "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$DATA/$ID.metainfo.xml" || { echo "launchable"; fail=1; }
for img in "$1"/docs/images/*.png; do
    name=$(basename "$img")
    size=$(identify -format '%w" height="%h' "$img")
    grep -q "width=\"$size\">[^<]*/$name</image>" "$DATA/$ID.metainfo.xml" || { echo "screenshot $name ($size) missing"; fail=1; }
done
[ $fail = 0 ] && echo "desktop entry and metainfo valid"
exit $fail
