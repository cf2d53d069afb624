// Taking down a window whose controls call its handlers.
#pragma once

class QObject;

// Disconnects every signal of every descendant of `fenster` from `fenster`.
// Called first in the destructor of a window: taking down a shown window
// hides it, and a control losing the focus then would still call the
// window's handlers, of which only the base part is left by the time the
// controls go. From this call on no control calls any of them. Connections
// of the controls among themselves and to other objects stay.
void KinderVerbindungenTrennen(QObject* fenster);
