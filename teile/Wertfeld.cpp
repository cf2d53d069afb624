#include "teile/Wertfeld.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QStringList>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The captions of a value field: the labels beside it whose buddy it is.
QList<QLabel*> Beschriftungen(const QWidget* feld)
{
    QList<QLabel*> gefunden;
    if (const QWidget* eltern = feld->parentWidget())
        for (QObject* kind : eltern->children())
            if (auto* label = qobject_cast<QLabel*>(kind); label && label->buddy() == feld)
                gefunden.append(label);
    return gefunden;
}

class ZugangWertfeld final : public QAccessibleWidget
{
public:
    explicit ZugangWertfeld(QWidget* feld) : QAccessibleWidget(feld, QAccessible::StaticText) {}

    QString text(QAccessible::Text art) const override
    {
        const auto* feld = static_cast<const QLabel*>(widget());
        switch (art) {
        case QAccessible::Name:
            if (QString name = feld->accessibleName(); !name.isEmpty())
                return name;
            return feld->text();
        case QAccessible::Value:
            return feld->text();
        case QAccessible::Description: {
            if (QString beschreibung = feld->accessibleDescription(); !beschreibung.isEmpty())
                return beschreibung;
            QStringList texte;
            for (const QLabel* beschriftung : Beschriftungen(feld))
                texte << beschriftung->text();
            return texte.join(u' ');
        }
        default:
            return QAccessibleWidget::text(art);
        }
    }
};

QAccessibleInterface* Wertfeldzugang(const QString& klasse, QObject* objekt)
{
    if (klasse != u"Wertfeld"_s || !objekt || !objekt->isWidgetType())
        return nullptr;
    return new ZugangWertfeld(static_cast<QWidget*>(objekt));
}

} // namespace

Wertfeld::Wertfeld(QWidget* eltern) : QLabel(eltern)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Opaque in the window colour, as the panels and group boxes behind it:
    // a new value repaints the label alone, not its container.
    setAutoFillBackground(true);
    static const bool zugang = [] {
        QAccessible::installFactory(Wertfeldzugang);
        return true;
    }();
    (void)zugang;
}

bool Wertfeld::event(QEvent* ereignis)
{
    // Before the first showing the captions are known: each moves right
    // before this field among its siblings, the order in which a screen
    // reader walks them. They do not overlap, so nothing changes on screen.
    if (ereignis->type() == QEvent::Polish)
        for (QLabel* beschriftung : Beschriftungen(this))
            beschriftung->stackUnder(this);
    return QLabel::event(ereignis);
}

void Wertfeld::setText(const QString& text)
{
    QLabel::setText(text);
    anpassen();
}

void Wertfeld::clear()
{
    QLabel::clear();
    anpassen();
}

void Wertfeld::setEntwurf(int links, int oben, int breite, int hoehe)
{
    m_entwurfsBreite = breite;
    setGeometry(links, oben, breite, hoehe);
    anpassen();
}

void Wertfeld::paintEvent(QPaintEvent* event)
{
    anpassen();
    QLabel::paintEvent(event);
}

bool Wertfeld::passtGewiss() const
{
    // An upper bound of the width the label's size hint asks for, without
    // laying out the text: the characters' advances summed, rounded up,
    // with room for kerning, plus what the label adds around its text.
    const QString& t = text();
    if (t.size() > 64 || Qt::mightBeRichText(t))
        return false;
    const QFontMetricsF fm(font());
    qreal summe = 0.0;
    for (const QChar c : t) {
        if (c.isSurrogate() || c.isMark() || c.category() == QChar::Other_Format)
            return false;
        summe += fm.horizontalAdvance(c);
    }
    constexpr int Spielraum = 3;
    int rand = 2 * margin() + std::max(indent(), 0) + contentsMargins().left() + contentsMargins().right();
    if (indent() < 0 && frameWidth() > 0)
        rand += fontMetrics().horizontalAdvance(u'x');
    const int oben = static_cast<int>(std::ceil(summe)) + Spielraum + rand;
    return oben <= m_entwurfsBreite && minimumWidth() <= m_entwurfsBreite;
}

void Wertfeld::anpassen()
{
    // Until the designed box is known, the label stays as it was placed.
    if (m_entwurfsBreite == 0)
        return;
    // Most texts fit the designed box by far: then it keeps its width, and
    // the size hint (a layout of the text) is not needed.
    if (width() == m_entwurfsBreite && passtGewiss())
        return;
    // The right edge stays where it is: the designed one, unless the label
    // was moved since.
    const int breite = std::max(m_entwurfsBreite, sizeHint().width());
    if (breite == width())
        return;
    const int rechts = x() + width();
    setGeometry(rechts - breite, y(), breite, height());
}
