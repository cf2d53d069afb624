#include "teile/Meldung.h"
#include "teile/Aussehen.h"

#include <QColor>
#include <QMessageBox>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

MeldungsHaken& haken()
{
    static MeldungsHaken h;
    return h;
}

} // namespace

void SetzeMeldungsHaken(MeldungsHaken h)
{
    haken() = std::move(h);
}

void ZeigeMeldung(QWidget* feld, const QString& text)
{
    // The field's own palette, if it had one, comes back afterwards;
    // otherwise it inherits again.
    const bool eigenePalette = feld->testAttribute(Qt::WA_SetPalette);
    const QPalette vorher = feld->palette();
    QPalette rot = vorher;
    rot.setColor(QPalette::Base, Farbe::Rot);
    feld->setPalette(rot);

    if (haken()) {
        haken()(feld, text);
    } else {
        QString anzeige = text;
        anzeige.replace(u'\r', u'\n');
        QMessageBox::information(feld->window(), u"Information"_s, anzeige, QMessageBox::Ok);
    }

    feld->setPalette(eigenePalette ? vorher : QPalette());
}
