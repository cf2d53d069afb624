// A field's text set only where it differs, so that a field that already
// shows it keeps its cursor, its selection and its undo steps and sends no
// textChanged.
#pragma once

#include <QLineEdit>
#include <QString>

inline void SetzeText(QLineEdit* feld, const QString& text)
{
    if (feld->text() != text)
        feld->setText(text);
}
