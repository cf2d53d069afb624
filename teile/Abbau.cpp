/*
 * Cuts a window off from its descendants' signals.
 */
#include "teile/Abbau.h"

#include <QObject>

void KinderVerbindungenTrennen(QObject* fenster)
{
    // The search is recursive by default; null matches any signal or slot.
    for (QObject* kind : fenster->findChildren<QObject*>())
        QObject::disconnect(kind, nullptr, fenster, nullptr);
}
