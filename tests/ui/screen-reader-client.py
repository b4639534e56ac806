"""A screen reader's view of the running window, through the AT-SPI registry.

Finds the program's application (by its process id) once the registry
knows it, then its translation grid; closes the report the sample's load
shows, and reads the name and description of
the cell that has the focus after Ctrl+J, after an edit of that cell,
after the next Ctrl+J, and while the filter replaces the grid's rows. Keys go to the window through xdotool. Every wait
is bounded; a failure says what was heard instead.
Usage: screen-reader-client.py PID WINDOW
"""
import os
import subprocess
import sys
import time

import pyatspi

pid = int(sys.argv[1])
window = sys.argv[2]
# What the window says under a French interface: the sample's French.txt
# lacks the access key of MENU_SAVE_AS, and MSG_DELETED is missing.
ACCESS_KEY = "échoue à une vérification\u00a0: la touche d’accès diffère"
failures = []


def wait_for(what, find, seconds=20.0):
    """Asks find() until it answers something other than None."""
    end = time.monotonic() + seconds
    last_error = None
    while time.monotonic() < end:
        try:
            found = find()
            if found is not None:
                return found
        except Exception as error:  # the registry or the program still starting
            last_error = error
        time.sleep(0.2)
    sys.exit(f"FAIL: no {what} within {seconds:.0f} s" + (f" ({last_error})" if last_error else ""))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def table_in(node, depth=0):
    """The first table under node, breadth-first over the window's few widgets."""
    queue = [node]
    while queue:
        here = queue.pop(0)
        if here.getRole() == pyatspi.ROLE_TABLE:
            return here
        if here.getRole() in (pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU):
            continue
        queue.extend(c for c in (here.getChildAtIndex(i) for i in range(here.childCount)) if c is not None)
    return None


def focused_cell(table):
    """The cell of the translation column that has the focus, read afresh."""
    cells = table.queryTable()
    for row in range(cells.nRows):
        cell = cells.getAccessibleAt(row, 2)
        if cell is None:
            continue
        cell.clear_cache()
        if cell.getState().contains(pyatspi.STATE_FOCUSED):
            return cell
    return None


def dialog_in(app):
    """A dialog of the program that shows."""
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is None or child.getRole() != pyatspi.ROLE_DIALOG:
            continue
        child.clear_cache()
        if child.getState().contains(pyatspi.STATE_SHOWING):
            return child
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def expect_focused(table, step, name, description):
    """Waits for the focused cell to say `name`, then checks its description."""
    heard = []

    def said():
        cell = focused_cell(table)
        if cell is None:
            return None
        heard[:] = [cell.name, cell.description]
        return cell if cell.name == name else None

    end = time.monotonic() + 10
    while time.monotonic() < end:
        try:
            if said() is not None:
                break
        except Exception:
            pass
        time.sleep(0.2)
    if heard != [name, description]:
        failures.append(f"{step}: heard {heard!r}, expected {[name, description]!r}")
    else:
        print(f"{step}: {name!r}, {description!r}")


app = wait_for("application of process %d in the registry" % pid, application)
table = wait_for("translation grid", lambda: table_in(app))
# French is chosen once the window shows: the grid has its French texts.
wait_for("French texts in the grid", lambda: table if table.queryTable().getAccessibleAt(1, 2).name == "&Fichier" else None)

# The sample's French.txt has a line English.txt lacks: the report of the
# lines not kept comes first. Without a window manager nothing moves the
# keyboard to it, nor back to the main window once it is gone: the report's
# X window is given the keyboard, Enter closes it, and the main window gets
# the keyboard again.
wait_for("report of the lines not kept", lambda: dialog_in(app))


def report_window():
    shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True).stdout.split()
    others = [w for w in shown if w != window]
    return others[0] if others else None


subprocess.run(["xdotool", "windowfocus", "--sync", wait_for("report's X window", report_window)], check=True)
keys("Return")
wait_for("the report to close", lambda: True if dialog_in(app) is None else None)
subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
time.sleep(0.3)

debug_shots = os.environ.get("SCREEN_READER_SHOTS")


def shot(name):
    """A screenshot of the display when asked for, to see what a failure saw."""
    if debug_shots:
        subprocess.run(["import", "-window", "root", os.path.join(debug_shots, name + ".png")], check=False)


keys("ctrl+j")
expect_focused(table, "Ctrl+J", "Enregistrer sous...", ACCESS_KEY)
shot("ctrl-j")

keys("F2", "ctrl+a")
type_text("Enregistrer &sous...")
keys("Return")
expect_focused(table, "the edit", "Enregistrer &sous...", "")
shot("edit")

keys("ctrl+j")
expect_focused(table, "the next Ctrl+J", "vide", "manquante")
shot("next")

# The filter replaces the grid's rows (a reset of the model): the cells a
# client has read are gone, and the current one is read anew.
keys("ctrl+shift+t")
expect_focused(table, "the filter", "vide", "manquante")
shown = table.queryTable().nRows
if shown >= 17:
    failures.append(f"the filter: the grid still has {shown} rows")
keys("ctrl+shift+t")
expect_focused(table, "the filter off", "vide", "manquante")
shot("filter")

for failure in failures:
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
