#include "teile/Gruppenrahmen.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionGroupBox>

using namespace Qt::StringLiterals;

namespace {

constexpr int TitelEinzug = 8;

} // namespace

Gruppenrahmen::Gruppenrahmen() : QProxyStyle(u"Fusion"_s)
{
    setParent(QCoreApplication::instance());
}

Gruppenrahmen* Gruppenrahmen::stil()
{
    static Gruppenrahmen* const einziger = new Gruppenrahmen;
    return einziger;
}

void Gruppenrahmen::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const
{
    const auto* gruppe = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !gruppe) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    const QPalette& farben = option->palette;
    const int texthoehe = option->fontMetrics.height();

    // The etched frame: a shadow line with a highlight line one pixel to the
    // lower right of it.
    QRect rahmen = option->rect.adjusted(0, texthoehe / 2 - 1, -1, -1);
    painter->save();
    painter->setPen(farben.color(QPalette::Light));
    painter->drawRect(rahmen.adjusted(1, 1, 0, 0));
    painter->setPen(farben.color(QPalette::Dark));
    painter->drawRect(rahmen.adjusted(0, 0, -1, -1));

    // The caption over the top line, on the group's background.
    if (!gruppe->text.isEmpty()) {
        const int breite = option->fontMetrics.horizontalAdvance(gruppe->text);
        const QRect titel(option->rect.x() + TitelEinzug, option->rect.y(), breite, texthoehe);
        painter->fillRect(titel, farben.window());
        const QPalette::ColorGroup gruppeFarben =
            option->state & State_Enabled ? QPalette::Normal : QPalette::Disabled;
        painter->setPen(farben.color(gruppeFarben, QPalette::WindowText));
        painter->drawText(titel, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, gruppe->text);
    }
    painter->restore();
}
