#include "report/Drucksystem.h"

#include <cups/cups.h>

int LetzterDrucksystemstatus()
{
    return static_cast<int>(cupsLastError());
}
