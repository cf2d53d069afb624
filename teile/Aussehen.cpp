#include "teile/Aussehen.h"

using namespace Qt::StringLiterals;

QFont Fensterschrift()
{
    QFont schrift(u"Liberation Sans"_s);
    schrift.setPixelSize(11);
    return schrift;
}
