// Names for screen readers.
#pragma once

// From now on a drop-down list without free text is announced by its
// accessible name, with the chosen item as its value, as its read-only
// text and as the selected item of its list. (Qt's own interface
// of such a list gives the chosen item as its name on Linux, so that a
// screen reader would speak "Dezember" for the payout month.) A list
// without an accessible name is still announced by its chosen item. Call it
// before the lists are built: a list whose interface Qt made already keeps
// that one. Calling it again changes nothing.
void AuswahllistenMitNamen();

// From now on a slider moved through its accessible value interface moves
// as under the user's hand: through the slider's action, as a key or the
// mouse would, so that whoever follows the user's moves hears of it. (Qt's
// own interface sets the value as code does.) Call it before the sliders'
// interfaces are asked for. Calling it again changes nothing.
void SchiebereglerWieVomNutzer();
