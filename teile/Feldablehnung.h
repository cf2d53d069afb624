// The answer to a value that an input field's check rejects, one sequence
// for every field of every window:
//
//   1. the page the field stands on is brought to the front again, should
//      leaving the field have switched it away (Ctrl+Tab, a click on another
//      tab of a QTabWidget, any change of a QStackedWidget's page);
//   2. the field turns red and the message shows in a modal information box
//      with a single OK button (ZeigeMeldung, teile/Meldung.h); once the box
//      is closed the field gets its normal colour back;
//   3. a text given for after the message replaces the field's text;
//   4. the field takes the focus back with its text selected, so that typing
//      replaces the rejected value, and its window is made active again
//      (without a window manager nobody hands the activation back once the
//      box has gone);
//   5. nothing is calculated: the caller does not act on the value.
//
// Call it from the handler of the field's FocusOut event (or of whatever
// ends the input: Enter, a button that takes the value), after the field
// has had its own focus-out handling. When a field is left, the control
// that is to get the focus already is the application's focus widget; that
// control must not notice anything: while the sequence runs, a FokusSperre
// (teile/FokusSperre.h) keeps every other control of the window out of the
// focus traffic, and when the field was left by a mouse press, that press,
// still on its way, is dropped, so that no button is clicked, no list opens
// and no spin field steps behind the field's back.
//
// While a rejection runs (the box is on screen, or a page switch it waits
// for is under way), FeldAblehnungLaeuft() is true: the field's own focus
// handlers must then neither enter nor leave it, since the focus it takes
// back is no entering, and the box taking the activation is no leaving.
//
// Example, a check in a dialog's event filter:
//
//     case QEvent::FocusOut: {
//         const auto grund = static_cast<QFocusEvent*>(event)->reason();
//         if (FeldAblehnungLaeuft() || !IstFeldwechsel(grund))
//             break;
//         feld->event(event); // the field's own handling first
//         const Feldurteil urteil = FeldVerlassen(art, feld->text().toStdString(), bezug);
//         if (urteil.angenommen)
//             berechnen();
//         else
//             FeldAblehnen(feld, Text(urteil.meldung), grund);
//         return true;
//     }
#pragma once

#include <QString>
#include <Qt>

class QWidget;

// Answers a rejected value of `feld` as described above.
//
// feld        the input field: a QLineEdit, a QAbstractSpinBox or any widget
//             that takes the focus (its text is selected where it has one).
// meldung     the message; "\r" breaks its lines.
// grund       the reason of the FocusOut event by which the field was left;
//             Qt::MouseFocusReason drops the mouse press that left it. Pass
//             Qt::OtherFocusReason when the field was not left (Enter, a
//             button that takes no focus).
// textDanach  for a QLineEdit, the text it holds after the message (the
//             Vorgaben put back the bounds the value missed); empty: the
//             rejected text stays. Other kinds of field keep their text.
//
// Returns at once when the field is not inside a visible window. When the
// field is hidden because leaving it is switching its page away, the
// sequence waits until that switch is through (the same pass of the event
// loop) and then runs; it then returns before the message has been shown.
void FeldAblehnen(QWidget* feld, const QString& meldung, Qt::FocusReason grund,
                  const QString& textDanach = QString());

// True while a rejection runs: from the call of FeldAblehnen until the
// field has the focus back.
bool FeldAblehnungLaeuft();
