#include "teile/Taschenrechner.h"

#include "ui_Taschenrechner.h"

#include <QKeyEvent>
#include <QStyle>

#include <utility>

Taschenrechner::Taschenrechner(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::Taschenrechner>())
{
    m_ui->setupUi(this);

    // The display's white ground and its font of 15 pixels: the form knows
    // neither a background role nor a size in pixels.
    m_ui->Anzeige->setBackgroundRole(QPalette::Base);
    QFont schrift = m_ui->Anzeige->font();
    schrift.setPixelSize(15);
    m_ui->Anzeige->setFont(schrift);

    const std::pair<QPushButton*, Rechentaste> tasten[] = {
        {m_ui->Taste0, Rechentaste::Ziffer0},
        {m_ui->Taste1, Rechentaste::Ziffer1},
        {m_ui->Taste2, Rechentaste::Ziffer2},
        {m_ui->Taste3, Rechentaste::Ziffer3},
        {m_ui->Taste4, Rechentaste::Ziffer4},
        {m_ui->Taste5, Rechentaste::Ziffer5},
        {m_ui->Taste6, Rechentaste::Ziffer6},
        {m_ui->Taste7, Rechentaste::Ziffer7},
        {m_ui->Taste8, Rechentaste::Ziffer8},
        {m_ui->Taste9, Rechentaste::Ziffer9},
        {m_ui->TasteKomma, Rechentaste::Komma},
        {m_ui->TasteRueck, Rechentaste::Rueckschritt},
        {m_ui->TasteVorzeichen, Rechentaste::Vorzeichen},
        {m_ui->TastePlus, Rechentaste::Plus},
        {m_ui->TasteMinus, Rechentaste::Minus},
        {m_ui->TasteMal, Rechentaste::Mal},
        {m_ui->TasteGeteilt, Rechentaste::Geteilt},
        {m_ui->TasteGleich, Rechentaste::Gleich},
        {m_ui->TasteC, Rechentaste::Loeschen},
        {m_ui->OK, Rechentaste::Bestaetigen},
    };
    for (const auto& [knopf, taste] : tasten)
        connect(knopf, &QPushButton::clicked, this, [this, taste = taste] { druecke(taste); });
    connect(m_ui->Abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    m_kern.beginnen(m_wert);
    anzeigen();
}

Taschenrechner::~Taschenrechner() = default;

void Taschenrechner::setVisible(bool sichtbar)
{
    // Their icons, and with them the dialog's fixed size, come before the
    // first showing: they are the first icons the style looks up in the
    // icon theme, and the program makes its calculator at start.
    if (sichtbar && m_ui->OK->icon().isNull()) {
        m_ui->OK->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        m_ui->Abbrechen->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        setFixedSize(sizeHint());
    }
    QDialog::setVisible(sichtbar);
}

bool Taschenrechner::execute()
{
    m_kern.beginnen(m_wert);
    anzeigen();
    setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    m_wert = m_kern.wert();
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
        druecke(Rechentaste::Eingabe);
        return;
    case Qt::Key_Backspace:
        druecke(Rechentaste::Rueckschritt);
        return;
    case Qt::Key_Delete:
        druecke(Rechentaste::Loeschen);
        return;
    default:
        break;
    }
    const QString text = event->text();
    if (text.size() == 1) {
        if (const std::optional<Rechentaste> taste = TasteFuerZeichen(text[0].unicode())) {
            druecke(*taste);
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void Taschenrechner::druecke(Rechentaste taste)
{
    const bool bestaetigt = m_kern.druecke(taste);
    anzeigen();
    if (bestaetigt)
        accept();
}

void Taschenrechner::anzeigen()
{
    m_ui->Anzeige->setText(QString::fromStdString(m_kern.anzeige()));
    // The display is named "Anzeige" for screen readers, which then no
    // longer read its text: the number goes with it as its description.
    m_ui->Anzeige->setAccessibleDescription(m_ui->Anzeige->text());
    m_ui->OK->setEnabled(!m_kern.fehler());
}
