#!/usr/bin/python3
"""Smoke test of an installed Zinsolt on a real X server.

Usage: dbus-run-session -- /usr/bin/python3 scripts/rauchtest.py PATH/TO/bin/zinsolt

Starts its own Xvfb on a free display number of its own, starts
the program there with accessibility on, and drives it from outside as a user
would, with xdotool keystrokes:

  1. the main window titled "Zinsolt" appears;
  2. a loan is typed into the fields (100000 DM, 10 years, 7 %, 1 % initial
     repayment), each closed with Enter;
  3. the summary shows the figures of that loan, read through the
     accessibility tree (AT-SPI), where a label's accessible name is its text;
  4. F2 opens the print preview, a window titled "Druckvorschau";
  5. Ctrl+F4 ends the program with exit status 0.

The program has no test hooks: everything goes through the X server and the
accessibility bus. Exit status 0 when every check passed, 1 otherwise.
"""

import os
import pathlib
import subprocess
import sys
import tempfile
import time

# The loan of the smoke test and what the summary shows for it: 100.000 DM at
# 7 % nominal with 1 % initial repayment over ten years pays 666,67 DM a month
# and leaves 85.575,65 DM after 120 months.
EINGABE = [("100000", "Darlehensbetrag"), ("", "Auszahlungskurs"), ("10", "Zinsbindung"),
           ("7", "Nominalzins"), ("1", "anf. Tilgung")]
ERWARTET = ["7,00 %", "1,00 %", "85.575,65 DM", "65.576,05 DM", "14.424,35 DM"]



class Fehlschlag(Exception):
    pass


def schritt(text):
    print(f"rauchtest: {text}", flush=True)


def warte_bis(bedingung, sekunden, was):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        ergebnis = bedingung()
        if ergebnis:
            return ergebnis
        time.sleep(0.1)
    raise Fehlschlag(f"nach {sekunden} s noch nicht: {was}")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, check=False)


def fenster_mit_titel(titel):
    """The ids of the mapped windows whose title is exactly `titel`."""
    aus = xdotool("search", "--onlyvisible", "--name", f"^{titel}$")
    return aus.stdout.split() if aus.returncode == 0 else []


def starte_xvfb():
    """An Xvfb of our own on a display number that no one else holds: the
    numbers start high, at one derived from our process id, and a number that
    is taken (its lock file exists, or the server gives up on it) is skipped.
    The server writes its number to the pipe once it accepts clients."""
    anfang = 400 + os.getpid() % 500
    for nummer in range(anfang, anfang + 20):
        if os.path.exists(f"/tmp/.X{nummer}-lock"):
            continue
        lesen, schreiben = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", f":{nummer}", "-displayfd", str(schreiben), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp"],
            pass_fds=(schreiben,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(schreiben)
        with os.fdopen(lesen) as f:
            bereit = f.readline().strip()
        if bereit:
            return xvfb, f":{nummer}"
        xvfb.wait()
    raise Fehlschlag("Xvfb hat keine freie Anzeige gefunden")


def beschriftungen():
    """The texts of every label of the running program, read through AT-SPI."""
    import pyatspi

    texte = []

    def sammle(knoten, tiefe):
        if knoten is None or tiefe > 40:
            return
        try:
            if knoten.getRole() == pyatspi.ROLE_LABEL and knoten.name:
                texte.append(knoten.name)
            kinder = [knoten.getChildAtIndex(i) for i in range(knoten.childCount)]
        except Exception:  # a node that went away while we walked the tree
            return
        for kind in kinder:
            sammle(kind, tiefe + 1)

    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        anwendung = desktop.getChildAtIndex(i)
        if anwendung is not None and anwendung.name.startswith("Zinsolt"):
            sammle(anwendung, 0)
    return texte


def tippe_darlehen(melden=False):
    """Types the loan into the focused main window, field after field, each
    closed with Enter, which moves on to the next field."""
    for text, feld in EINGABE:
        if text:
            xdotool("type", "--delay", "20", text)
        xdotool("key", "Return")
        if melden:
            schritt(f"{feld}: {text or '(unverändert)'} und Enter")


def zusammenfassung_da():
    """The label texts once the summary shows the typed loan, else None."""
    texte = beschriftungen()
    return texte if all(t in texte for t in ERWARTET) else None


def programmumgebung(anzeige):
    # On our X server even when started from a Wayland session.
    umgebung = dict(os.environ, DISPLAY=anzeige, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    umgebung.pop("WAYLAND_DISPLAY", None)
    os.environ["DISPLAY"] = anzeige
    return umgebung


def rauchtest(programm, umgebung):
    schritt(f"starte {programm}")
    ausgabe = tempfile.TemporaryFile()
    prozess = subprocess.Popen([programm], env=umgebung, stdout=ausgabe, stderr=subprocess.STDOUT)
    try:
        fenster = warte_bis(lambda: fenster_mit_titel("Zinsolt"), 20, 'Fenster "Zinsolt" sichtbar')[0]
        schritt(f'Hauptfenster "Zinsolt" ist da (Fenster {fenster})')
        xdotool("windowfocus", "--sync", fenster)

        vorher = warte_bis(lambda: beschriftungen() or None, 20, "Beschriftungen über AT-SPI lesbar")
        schon_da = [t for t in ERWARTET if t in vorher]
        if schon_da:
            raise Fehlschlag(f"die Kurzübersicht zeigt vor der Eingabe schon {schon_da}")

        tippe_darlehen(melden=True)

        try:
            warte_bis(zusammenfassung_da, 10, "Kurzübersicht zeigt das Darlehen")
        except Fehlschlag:
            raise Fehlschlag(f"Kurzübersicht erwartet {ERWARTET}, gelesen: {beschriftungen()}")
        schritt("Kurzübersicht zeigt " + ", ".join(ERWARTET))

        xdotool("key", "F2")
        warte_bis(lambda: fenster_mit_titel("Druckvorschau"), 20, 'Fenster "Druckvorschau" sichtbar')
        schritt('F2 öffnet die Druckvorschau ("Druckvorschau")')

        # Without a window manager the focus stays where it was put; put it
        # back on the main window in case the preview took it.
        xdotool("windowfocus", "--sync", fenster)
        xdotool("key", "ctrl+F4")
        try:
            status = prozess.wait(timeout=10)
        except subprocess.TimeoutExpired:
            raise Fehlschlag("Strg+F4 hat das Programm nicht beendet")
        if status != 0:
            raise Fehlschlag(f"Programm endete mit Status {status}")
        schritt("Strg+F4 beendet das Programm mit Status 0")
    except Fehlschlag:
        ausgabe.seek(0)
        text = ausgabe.read().decode(errors="replace").strip()
        if text:
            print("rauchtest: Ausgabe des Programms:\n" + text, file=sys.stderr)
        raise
    finally:
        if prozess.poll() is None:
            prozess.kill()
            prozess.wait()


def main():
    if len(sys.argv) != 2:
        print(__doc__.splitlines()[2], file=sys.stderr)
        return 2
    programm = str(pathlib.Path(sys.argv[1]).resolve())
    beginn = time.monotonic()
    xvfb, anzeige = starte_xvfb()
    try:
        schritt(f"Xvfb auf {anzeige}")
        rauchtest(programm, programmumgebung(anzeige))
    except Fehlschlag as fehler:
        print(f"rauchtest: FEHLER: {fehler}", file=sys.stderr)
        return 1
    finally:
        xvfb.terminate()
        try:
            xvfb.wait(timeout=5)
        except subprocess.TimeoutExpired:
            xvfb.kill()
    schritt(f"bestanden in {time.monotonic() - beginn:.1f} s")
    return 0


if __name__ == "__main__":
    sys.exit(main())
