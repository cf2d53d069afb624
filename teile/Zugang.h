// Names for screen readers.
#pragma once

// From now on a drop-down list without free text is announced by its
// accessible name, with the chosen item as its value. (Qt's own interface
// of such a list gives the chosen item as its name on Linux, so that a
// screen reader would speak "Dezember" for the payout month.) A list
// without an accessible name is still announced by its chosen item. Call it
// before the lists are built: a list whose interface Qt made already keeps
// that one. Calling it again changes nothing.
void AuswahllistenMitNamen();
