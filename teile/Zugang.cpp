#include "teile/Zugang.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>

using namespace Qt::StringLiterals;

namespace {

// The chosen item is the list's read-only text (AT-SPI's Text interface,
// which Qt 6.4 passes on; it has no Selection interface), and it is the
// selected item of the popup list, which the list's items report as their
// state "selected" whether the popup is open or not.
class ZugangAuswahlliste final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ZugangAuswahlliste(QComboBox* liste) : QAccessibleWidget(liste, QAccessible::ComboBox)
    {
        // The popup list is made when it is first asked for (child()); until
        // then there is nothing to select in.
        QObject::connect(liste, &QComboBox::currentIndexChanged, liste, [liste] {
            if (auto* ansicht = liste->findChild<QAbstractItemView*>())
                AuswahlFolgen(liste, ansicht);
        });
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    // The text interface: the chosen item, read only, without a selection.
    QString text(int anfang, int ende) const override
    {
        return liste()->currentText().mid(anfang, ende - anfang);
    }
    int characterCount() const override { return static_cast<int>(liste()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

    QString text(QAccessible::Text art) const override
    {
        switch (art) {
        case QAccessible::Name:
            if (QString name = liste()->accessibleName(); !name.isEmpty())
                return name;
            if (QString gewaehlt = liste()->currentText(); !gewaehlt.isEmpty())
                return gewaehlt;
            return QAccessibleWidget::text(art);
        case QAccessible::Value:
            return liste()->currentText();
        default:
            return QAccessibleWidget::text(art);
        }
    }

    // The popup list with the items, as Qt's own interface offers it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int stelle) const override
    {
        if (stelle != 0)
            return nullptr;
        AuswahlFolgen(liste(), liste()->view());
        return QAccessible::queryAccessibleInterface(liste()->view());
    }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return kind && kind->object() == liste()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& aktion) override
    {
        if (aktion != showMenuAction() && aktion != pressAction())
            return;
        if (liste()->view()->isVisible())
            liste()->hidePopup();
        else
            liste()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* liste() const { return static_cast<QComboBox*>(widget()); }

    // The popup list selects the chosen item, and nothing when none is chosen.
    static void AuswahlFolgen(const QComboBox* liste, const QAbstractItemView* ansicht)
    {
        QItemSelectionModel* auswahl = ansicht->selectionModel();
        if (!auswahl)
            return;
        const QModelIndex gewaehlt = liste->model()->index(liste->currentIndex(), liste->modelColumn());
        if (gewaehlt.isValid())
            auswahl->select(gewaehlt, QItemSelectionModel::ClearAndSelect);
        else
            auswahl->clearSelection();
    }
};

class ZugangSchieberegler final : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit ZugangSchieberegler(QAbstractSlider* regler) : QAccessibleWidget(regler, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    QString text(QAccessible::Text art) const override
    {
        if (art == QAccessible::Value)
            return QString::number(regler()->value());
        return QAccessibleWidget::text(art);
    }

    QVariant currentValue() const override { return regler()->value(); }
    void setCurrentValue(const QVariant& wert) override
    {
        // The position is what a drag or a key would set: with tracking the
        // slider triggers its move action and then takes the value.
        regler()->setSliderPosition(wert.toInt());
        if (!regler()->hasTracking())
            regler()->triggerAction(QAbstractSlider::SliderMove);
    }
    QVariant maximumValue() const override { return regler()->maximum(); }
    QVariant minimumValue() const override { return regler()->minimum(); }
    QVariant minimumStepSize() const override { return regler()->singleStep(); }

private:
    QAbstractSlider* regler() const { return static_cast<QAbstractSlider*>(widget()); }
};

QAccessibleInterface* Reglerfabrik(const QString& klasse, QObject* objekt)
{
    if (klasse != u"QSlider"_s || !objekt || !objekt->isWidgetType())
        return nullptr;
    return new ZugangSchieberegler(static_cast<QAbstractSlider*>(objekt));
}

QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt)
{
    if (klasse != u"QComboBox"_s || !objekt || !objekt->isWidgetType())
        return nullptr;
    auto* liste = static_cast<QComboBox*>(objekt);
    if (liste->isEditable())
        return nullptr;
    return new ZugangAuswahlliste(liste);
}

} // namespace

void AuswahllistenMitNamen()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)eingerichtet;
}

void SchiebereglerWieVomNutzer()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(Reglerfabrik);
        return true;
    }();
    (void)eingerichtet;
}
