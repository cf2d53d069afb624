#!/usr/bin/python3
"""Takes the README's picture of the main window.

Usage: dbus-run-session -- /usr/bin/python3 scripts/bildschirmfoto.py PATH/TO/zinsolt OUT.png

Starts the program on an Xvfb of its own, types the smoke test's loan,
switches to the tab "Darlehensverlauf" (through its accessible press action,
so no screen position is assumed) and saves the main window as a PNG.
"""

import subprocess
import sys
import time

import rauchtest as rt


def zeige_reiter(titel):
    import pyatspi

    def suche(knoten, tiefe):
        if knoten is None or tiefe > 40:
            return None
        if knoten.getRole() == pyatspi.ROLE_PAGE_TAB and knoten.name == titel:
            return knoten
        for i in range(knoten.childCount):
            gefunden = suche(knoten.getChildAtIndex(i), tiefe + 1)
            if gefunden is not None:
                return gefunden
        return None

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        reiter = suche(desktop.getChildAtIndex(i), 0)
        if reiter is not None:
            reiter.queryAction().doAction(0)
            return True
    return False


def main():
    if len(sys.argv) != 3:
        print(__doc__.splitlines()[2], file=sys.stderr)
        return 2
    programm, ziel = sys.argv[1], sys.argv[2]
    xvfb, anzeige = rt.starte_xvfb()
    prozess = None
    try:
        prozess = subprocess.Popen([programm], env=rt.programmumgebung(anzeige))
        fenster = rt.warte_bis(lambda: rt.fenster_mit_titel("Zinsolt"), 20, 'Fenster "Zinsolt" sichtbar')[0]
        rt.xdotool("windowfocus", "--sync", fenster)
        rt.warte_bis(lambda: rt.beschriftungen() or None, 20, "Beschriftungen über AT-SPI lesbar")
        rt.tippe_darlehen()
        rt.warte_bis(rt.zusammenfassung_da, 10, "Kurzübersicht zeigt das Darlehen")
        rt.warte_bis(lambda: zeige_reiter("Darlehensverlauf"), 10, 'Reiter "Darlehensverlauf" gewählt')
        # Let the chart settle and the pointer rest nowhere in particular.
        rt.xdotool("mousemove", "1279", "1023")
        time.sleep(1)
        subprocess.run(["/usr/bin/import", "-display", anzeige, "-window", fenster, ziel], check=True)
        rt.xdotool("key", "ctrl+F4")
        prozess.wait(timeout=10)
    except rt.Fehlschlag as fehler:
        print(f"bildschirmfoto: FEHLER: {fehler}", file=sys.stderr)
        return 1
    finally:
        if prozess is not None and prozess.poll() is None:
            prozess.kill()
        xvfb.terminate()
        xvfb.wait()
    print(f"bildschirmfoto: {ziel}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
