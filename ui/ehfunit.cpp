#include "ui/ehfunit.h"

#include "engine/Eigenheimzulage.h"
#include "engine/moduletx.h"
#include "teile/Abbau.h"
#include "teile/Aussehen.h"
#include "teile/Bildschirmplatz.h"
#include "teile/Zugang.h"

#include "ui_ehfunit.h"

#include <QKeyEvent>
#include <QShowEvent>
#include <QStyle>

#include <iterator>

QString BetragWennNichtNull(double betrag)
{
    if (betrag == 0.0)
        return QString();
    return QString::fromUtf8(FormatWaehrung(betrag));
}

TZulageForm::TZulageForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TZulageForm>())
{
    // Before the object box exists: it is announced by its name, not by
    // its chosen item.
    AuswahllistenMitNamen();
    m_ui->setupUi(this);
    // What the form cannot hold: the font of 11 pixels (a form knows point
    // sizes only), the place on the screen (a form places no window) and
    // the bounds of the children field (SpinEdit's own, no properties).
    setFont(Fensterschrift());
    move(200, 103);
    m_ui->RxSpinEdit1->setMinValue(0);
    m_ui->RxSpinEdit1->setMaxValue(10);
    m_ui->RxSpinEdit1->setValue(0);

    // Their icons come at the first showing (showEvent): the style looks
    // them up in the icon theme, which the start of the program need not wait for.
    connect(m_ui->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // Change and exit of each input control apply the rules and recompute.
    connect(m_ui->ComboBox2, &QComboBox::currentIndexChanged, this, &TZulageForm::ComboBox2Change);
    // While the children are typed the amounts follow the typed number; the
    // field's bounds apply when it is left.
    connect(m_ui->RxSpinEdit1, &SpinEdit::getipptGeaendert, this, &TZulageForm::ComboBox2Change);
    connect(m_ui->RxSpinEdit1, &SpinEdit::valueChanged, this, &TZulageForm::ComboBox2Change);
    // editingFinished follows the bounds check of the field, so the exit
    // sees the corrected number.
    connect(m_ui->RxSpinEdit1, &SpinEdit::editingFinished, this, &TZulageForm::ComboBox2Change);
    connect(m_ui->CheckBox1, &QCheckBox::toggled, this, &TZulageForm::ComboBox2Change);
    connect(m_ui->CheckBox2, &QCheckBox::toggled, this, &TZulageForm::ComboBox2Change);
    for (QWidget* feld : std::initializer_list<QWidget*>{m_ui->ComboBox2, m_ui->RxSpinEdit1, m_ui->CheckBox1,
                                                         m_ui->CheckBox2})
        feld->installEventFilter(this);
}

TZulageForm::~TZulageForm()
{
    // From here on the controls call none of this dialog's handlers.
    KinderVerbindungenTrennen(this);
}

bool TZulageForm::Ausfuehren()
{
    return exec() == QDialog::Accepted;
}

void TZulageForm::ZulageBerechnen()
{
    const int art = m_ui->ComboBox2->currentIndex();
    const Zulage z = ZulageFuer(art == 0   ? Objektart::Neubau
                                : art == 1 ? Objektart::Altbau
                                           : Objektart::Keine,
                                m_ui->RxSpinEdit1->getippterWert(), m_ui->CheckBox1->isChecked(),
                                m_ui->CheckBox2->isChecked());
    m_ui->Label8->setText(BetragWennNichtNull(z.grundbetrag));
    m_ui->Label9->setText(BetragWennNichtNull(z.kinder));
    m_ui->Label10->setText(BetragWennNichtNull(z.oeko1));
    m_ui->Label14->setText(BetragWennNichtNull(z.oeko2));
    Foerderung = z.summe;
    m_ui->Label11->setText(BetragWennNichtNull(Foerderung));
    m_ui->BitBtn1->setEnabled(Foerderung > 0.0);
}

void TZulageForm::showEvent(QShowEvent* event)
{
    // At its designed place (or where the user left it) where that lies on
    // the screen's free area, otherwise moved onto it.
    if (!event->spontaneous())
        AufDenBildschirm(this);
    if (m_ui->BitBtn1->icon().isNull()) {
        m_ui->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        m_ui->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    }
    QDialog::showEvent(event);
    FormShow();
}

bool TZulageForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* feld = qobject_cast<QWidget*>(watched);
    if (feld && event->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(event);
        int zeichen = 0;
        if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter)
            zeichen = 13;
        else if (taste->key() == Qt::Key_Escape)
            zeichen = 27;
        if (zeichen != 0 && ComboBox2KeyPress(feld, zeichen))
            return true;
    } else if (feld && event->type() == QEvent::FocusOut && feld != m_ui->RxSpinEdit1) {
        // The spin field's exit comes through editingFinished.
        ComboBox2Change();
    }
    return QDialog::eventFilter(watched, event);
}

void TZulageForm::FormShow()
{
    m_ui->ComboBox2->setFocus(Qt::OtherFocusReason);
}

void TZulageForm::ComboBox2Change()
{
    const int art = m_ui->ComboBox2->currentIndex();
    m_ui->RxSpinEdit1->setEnabled(art == 0 || art == 1);
    m_ui->CheckBox1->setEnabled(art == 0);
    m_ui->CheckBox2->setEnabled(art == 0);
    ZulageBerechnen();
}

bool TZulageForm::ComboBox2KeyPress(QWidget* feld, int taste)
{
    if (taste != 13 && taste != 27)
        return false;
    QWidget* const reihe[] = {m_ui->ComboBox2, m_ui->RxSpinEdit1, m_ui->CheckBox1,
                              m_ui->CheckBox2, m_ui->BitBtn1,     m_ui->BitBtn2};
    constexpr int anzahl = static_cast<int>(std::size(reihe));
    int stelle = 0;
    while (stelle < anzahl && reihe[stelle] != feld)
        ++stelle;
    const int schritt = taste == 13 ? 1 : anzahl - 1;
    for (int i = 1; i < anzahl; ++i) {
        QWidget* ziel = reihe[(stelle + i * schritt) % anzahl];
        if (ziel->isEnabled() && ziel->isVisibleTo(this) && (ziel->focusPolicy() & Qt::TabFocus)) {
            ziel->setFocus(taste == 13 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    return true;
}
