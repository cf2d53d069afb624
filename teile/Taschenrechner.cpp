#include "teile/Taschenrechner.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int HoechstZiffern = 15;

// A number as the display writes it: up to 15 significant digits, a comma
// before the decimals, no thousands separator.
QString AnzeigeText(double wert)
{
    if (wert == 0.0)
        return u"0"_s;
    QString text = QString::number(wert, 'g', HoechstZiffern);
    text.replace(u'.', u',');
    return text;
}

} // namespace

Taschenrechner::Taschenrechner(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(u"Rechner"_s);

    m_anzeige = new QLabel(this);
    m_anzeige->setObjectName(u"Anzeige"_s);
    m_anzeige->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_anzeige->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_anzeige->setMinimumHeight(24);
    m_anzeige->setMargin(3);
    m_anzeige->setAutoFillBackground(true);
    m_anzeige->setBackgroundRole(QPalette::Base);
    QFont schrift = m_anzeige->font();
    schrift.setPixelSize(15);
    m_anzeige->setFont(schrift);

    auto* tasten = new QGridLayout;
    tasten->setSpacing(3);
    const auto taste = [this, tasten](const QString& text, const QString& name, int zeile, int spalte,
                                      int spalten, auto aktion) {
        auto* knopf = new QPushButton(text, this);
        knopf->setObjectName(name);
        // The keys never take the focus: every key press goes to the dialog.
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setAutoDefault(false);
        knopf->setMinimumSize(34, 26);
        connect(knopf, &QPushButton::clicked, this, aktion);
        tasten->addWidget(knopf, zeile, spalte, 1, spalten);
    };

    taste(u"C"_s, u"TasteC"_s, 0, 0, 1, [this] { loeschen(); });
    taste(u"\u2190"_s, u"TasteRueck"_s, 0, 1, 1, [this] { rueckschritt(); });
    taste(u"\u00B1"_s, u"TasteVorzeichen"_s, 0, 2, 1, [this] { vorzeichen(); });
    taste(u"\u00F7"_s, u"TasteGeteilt"_s, 0, 3, 1, [this] { rechenart(u'/'); });
    const int ziffernFeld[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
    for (int zeile = 0; zeile < 3; ++zeile) {
        for (int spalte = 0; spalte < 3; ++spalte) {
            const int ziffer = ziffernFeld[zeile][spalte];
            taste(QString::number(ziffer), u"Taste"_s + QString::number(ziffer), zeile + 1, spalte, 1,
                  [this, ziffer] { zifferEingeben(ziffer); });
        }
    }
    taste(u"\u00D7"_s, u"TasteMal"_s, 1, 3, 1, [this] { rechenart(u'*'); });
    taste(u"\u2212"_s, u"TasteMinus"_s, 2, 3, 1, [this] { rechenart(u'-'); });
    taste(u"+"_s, u"TastePlus"_s, 3, 3, 1, [this] { rechenart(u'+'); });
    taste(u"0"_s, u"Taste0"_s, 4, 0, 2, [this] { zifferEingeben(0); });
    taste(u","_s, u"TasteKomma"_s, 4, 2, 1, [this] { komma(); });
    taste(u"="_s, u"TasteGleich"_s, 4, 3, 1, [this] { gleich(); });

    // Their icons, and with them the dialog's fixed size, come before the
    // first showing (setVisible): they are the first icons the style looks
    // up in the icon theme, and the program makes its calculator at start.
    m_ok = new QPushButton(u"OK"_s, this);
    m_ok->setObjectName(u"OK"_s);
    m_abbrechen = new QPushButton(u"Abbrechen"_s, this);
    m_abbrechen->setObjectName(u"Abbrechen"_s);
    for (QPushButton* knopf : {m_ok, m_abbrechen}) {
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->setAutoDefault(false);
    }
    connect(m_ok, &QPushButton::clicked, this, &Taschenrechner::bestaetigen);
    connect(m_abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_ok);
    knoepfe->addWidget(m_abbrechen);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(6, 6, 6, 6);
    spalte->setSpacing(6);
    spalte->addWidget(m_anzeige);
    spalte->addLayout(tasten);
    spalte->addLayout(knoepfe);

    setFocusPolicy(Qt::StrongFocus);
    beginnen();
}

void Taschenrechner::setVisible(bool sichtbar)
{
    if (sichtbar && m_ok->icon().isNull()) {
        m_ok->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        m_abbrechen->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        setFixedSize(sizeHint());
    }
    QDialog::setVisible(sichtbar);
}

bool Taschenrechner::execute()
{
    beginnen();
    setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    // No negative zero goes back to the caller.
    m_wert = m_anzeigeWert == 0.0 ? 0.0 : m_anzeigeWert;
    return true;
}

void Taschenrechner::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        reject();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter finishes a pending operation; with nothing pending it
        // confirms the value shown.
        if (m_rechenart != QChar() && !m_neueZahl)
            gleich();
        else
            bestaetigen();
        return;
    case Qt::Key_Backspace:
        rueckschritt();
        return;
    case Qt::Key_Delete:
        loeschen();
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() == 1) {
        const QChar c = text[0];
        if (c >= u'0' && c <= u'9') {
            zifferEingeben(c.unicode() - u'0');
            return;
        }
        switch (c.unicode()) {
        case u',':
        case u'.':
            komma();
            return;
        case u'+':
        case u'-':
        case u'*':
        case u'/':
            rechenart(c);
            return;
        case u'=':
            gleich();
            return;
        case u'c':
        case u'C':
            loeschen();
            return;
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

void Taschenrechner::beginnen()
{
    m_fehler = false;
    m_rechenart = QChar();
    m_speicher = 0.0;
    m_anzeigeWert = std::isfinite(m_wert) ? m_wert : 0.0;
    m_eingabe.clear();
    m_neueZahl = true;
    anzeigen();
}

void Taschenrechner::zifferEingeben(int ziffer)
{
    if (m_fehler)
        beginnenMitNull();
    if (m_neueZahl) {
        m_eingabe = u"0"_s;
        m_neueZahl = false;
    }
    const qsizetype ziffern =
        std::count_if(m_eingabe.cbegin(), m_eingabe.cend(), [](QChar c) { return c.isDigit(); });
    if (ziffern >= HoechstZiffern)
        return;
    const QChar neu(u'0' + ziffer);
    if (m_eingabe == u"0"_s)
        m_eingabe = neu;
    else if (m_eingabe == u"-0"_s)
        m_eingabe = u"-"_s + neu;
    else
        m_eingabe += neu;
    eingabeUebernehmen();
}

void Taschenrechner::komma()
{
    if (m_fehler)
        beginnenMitNull();
    if (m_neueZahl) {
        m_eingabe = u"0"_s;
        m_neueZahl = false;
    }
    if (!m_eingabe.contains(u','))
        m_eingabe += u',';
    eingabeUebernehmen();
}

void Taschenrechner::rueckschritt()
{
    if (m_fehler || m_neueZahl)
        return;
    m_eingabe.chop(1);
    if (m_eingabe.isEmpty() || m_eingabe == u"-"_s)
        m_eingabe = u"0"_s;
    eingabeUebernehmen();
}

void Taschenrechner::vorzeichen()
{
    if (m_fehler)
        return;
    if (m_neueZahl) {
        // The sign of a result or start value.
        m_anzeigeWert = -m_anzeigeWert;
        anzeigen();
        return;
    }
    if (m_eingabe.startsWith(u'-'))
        m_eingabe.remove(0, 1);
    else
        m_eingabe.prepend(u'-');
    eingabeUebernehmen();
}

void Taschenrechner::rechenart(QChar art)
{
    if (m_fehler)
        return;
    if (m_rechenart != QChar() && !m_neueZahl) {
        if (!ausrechnen())
            return;
    } else if (m_rechenart == QChar()) {
        m_speicher = m_anzeigeWert;
    }
    // A second operator key in a row only replaces the first.
    m_rechenart = art;
    m_neueZahl = true;
}

void Taschenrechner::gleich()
{
    if (m_fehler)
        return;
    if (m_rechenart != QChar() && !m_neueZahl) {
        if (!ausrechnen())
            return;
    }
    // An operator without a second number is dropped.
    m_rechenart = QChar();
    m_neueZahl = true;
}

void Taschenrechner::loeschen()
{
    beginnenMitNull();
}

void Taschenrechner::bestaetigen()
{
    gleich();
    if (m_fehler)
        return;
    accept();
}

bool Taschenrechner::ausrechnen()
{
    const double a = m_speicher;
    const double b = m_anzeigeWert;
    double ergebnis = 0.0;
    switch (m_rechenart.unicode()) {
    case u'+':
        ergebnis = a + b;
        break;
    case u'-':
        ergebnis = a - b;
        break;
    case u'*':
        ergebnis = a * b;
        break;
    case u'/':
        ergebnis = b == 0.0 ? HUGE_VAL : a / b;
        break;
    default:
        ergebnis = b;
        break;
    }
    m_rechenart = QChar();
    m_neueZahl = true;
    if (!std::isfinite(ergebnis)) {
        // Division by zero or a result beyond the range of the numbers.
        m_fehler = true;
        m_speicher = 0.0;
        m_anzeigeWert = 0.0;
        anzeigen();
        return false;
    }
    m_speicher = ergebnis;
    m_anzeigeWert = ergebnis;
    anzeigen();
    return true;
}

void Taschenrechner::beginnenMitNull()
{
    m_fehler = false;
    m_rechenart = QChar();
    m_speicher = 0.0;
    m_anzeigeWert = 0.0;
    m_eingabe.clear();
    m_neueZahl = true;
    anzeigen();
}

void Taschenrechner::eingabeUebernehmen()
{
    QString zahl = m_eingabe;
    zahl.replace(u',', u'.');
    if (zahl.endsWith(u'.'))
        zahl.chop(1);
    bool gelesen = false;
    const double wert = zahl.toDouble(&gelesen);
    m_anzeigeWert = gelesen ? wert : 0.0;
    anzeigen();
}

void Taschenrechner::anzeigen()
{
    if (m_fehler)
        m_anzeige->setText(u"Fehler"_s);
    else if (!m_neueZahl)
        m_anzeige->setText(m_eingabe);
    else
        m_anzeige->setText(AnzeigeText(m_anzeigeWert));
    m_ok->setEnabled(!m_fehler);
}
