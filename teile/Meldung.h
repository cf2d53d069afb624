// The check message of an input field: the field turns red, the message is
// shown in a modal information box with a single OK button, and the field
// gets its normal colour back once the box is closed.
#pragma once

#include <functional>

class QString;
class QWidget;

// A message breaks its lines with "\r" alone; on screen each "\r" is a line
// break.
void ZeigeMeldung(QWidget* feld, const QString& text);

// Tests can take the place of the box: while a hook is set, ZeigeMeldung
// calls it (with the field still red and the text as given, "\r" included)
// instead of opening the box. An empty function removes the hook.
using MeldungsHaken = std::function<void(QWidget* feld, const QString& text)>;
void SetzeMeldungsHaken(MeldungsHaken haken);
