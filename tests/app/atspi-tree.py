#!/usr/bin/python3
# Reads the options window from outside the program, as a screen reader does: through the AT-SPI
# registry on the session's accessibility bus (pyatspi, the library Orca and Accerciser use).
#   atspi-tree.py     prints "ok: ..." / "FAIL: ..." lines; exit status 1 when a check failed
# The program runs in German (LANGUAGE=de), so the names also show its translation loaded.
import os
import sys
import time

import pyatspi

HANG = int(os.environ.get("PD_E2E_HANG", "60"))
failed = 0


def ok(what):
    print("ok: " + what, flush=True)


def bad(what):
    global failed
    failed += 1
    print("FAIL: " + what, flush=True)


def wait_for(find):
    end = time.monotonic() + HANG
    while time.monotonic() < end:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "pellucarion-diri":
            return app
    return None


def options_window():
    app = program()
    if app is None:
        return None
    for window in app:
        if window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name == "Pellucarion Diri 1.0":
            if window.getState().contains(pyatspi.STATE_SHOWING):
                return window
    return None


def children(node):
    return [c for c in node if c is not None]


window = wait_for(options_window)
if window is None:
    bad("no options window in the accessibility tree")
    sys.exit(1)
ok("the options window is a frame named 'Pellucarion Diri 1.0'")

controls = {(c.getRole(), c.name): c for c in children(window)}
expected = [
    (pyatspi.ROLE_PUSH_BUTTON, "Wählen…"),
    (pyatspi.ROLE_TEXT, "Ordner der Sammlung"),
    (pyatspi.ROLE_PUSH_BUTTON, "Nie wechseln – aktuelles Bild behalten"),
    (pyatspi.ROLE_CHECK_BOX, "Bild auf Bildschirmgröße strecken"),
    (pyatspi.ROLE_PUSH_BUTTON, "Coole Hintergründe"),
    (pyatspi.ROLE_PUSH_BUTTON, "Vorschau"),
    (pyatspi.ROLE_PUSH_BUTTON, "Info / Hilfe"),
    (pyatspi.ROLE_PUSH_BUTTON, "Anwenden"),
    (pyatspi.ROLE_PUSH_BUTTON, "Zur Vollversion von Pellucarion!"),
    (pyatspi.ROLE_LIST, "Verfügbare Hintergründe:"),
    (pyatspi.ROLE_PUSH_BUTTON, "Verbergen"),
    (pyatspi.ROLE_PUSH_BUTTON, "Beenden"),
]
for role, name in expected:
    if (role, name) in controls:
        ok("%s '%s'" % (role, name))
    else:
        bad("no %s named '%s'; the window holds %s" % (role, name, sorted((str(r), n) for r, n in controls)))
unnamed = [c.getRoleName() for c in children(window)
           if c.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_LIST, pyatspi.ROLE_TEXT) and not c.name]
if unnamed:
    bad("unnamed controls: %s" % unnamed)
else:
    ok("every control is named")

pictures = controls.get((pyatspi.ROLE_LIST, "Verfügbare Hintergründe:"))
if pictures is not None:
    items = [(i.getRole(), i.name) for i in children(pictures)]
    if (pyatspi.ROLE_LIST_ITEM, "dusk-hills.jpg") in items:
        ok("the list's items are the pictures")
    else:
        bad("list items: %s" % items)

# The check box from outside: its state, and its toggle action.
stretch = controls.get((pyatspi.ROLE_CHECK_BOX, "Bild auf Bildschirmgröße strecken"))
if stretch is not None:
    if stretch.getState().contains(pyatspi.STATE_CHECKED):
        ok("the stretch box is checked, as the settings say")
    else:
        bad("the stretch box is not checked")
    action = stretch.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Toggle" in names:
        action.doAction(names.index("Toggle"))
        if wait_for(lambda: True if not stretch.getState().contains(pyatspi.STATE_CHECKED) else None):
            ok("its Toggle action unchecks it")
        else:
            bad("still checked after Toggle")
    else:
        bad("the check box offers %s, no Toggle" % names)

# Close (saves the settings and ends the program) pressed from outside.
close = controls.get((pyatspi.ROLE_PUSH_BUTTON, "Beenden"))
if close is not None:
    action = close.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" in names:
        action.doAction(names.index("Press"))
        ok("Close pressed through its Press action")
    else:
        bad("the Close button offers %s, no Press" % names)

sys.exit(1 if failed else 0)
