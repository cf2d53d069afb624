// What the print system answered to the last job of this thread.
//
// Qt hands a finished job to CUPS when the painter on the printer ends, and
// reports success whatever CUPS answers: a queue that refuses jobs, or a
// print server that has gone, leaves no trace in QPrinter. CUPS keeps the
// status of its last request per thread; read right after the painter has
// ended, it is the answer to the job.
#pragma once

// The IPP status of the last request this thread made to CUPS (0 when it
// was done); the status of the job right after QPainter::end() on a
// QPrinter of the native format.
int LetzterDrucksystemstatus();
