// The program's start sequence, shared by the executable and the tests so
// that a test sees the very windows a user sees.
#pragma once

class QApplication;
class TRechnerForm;
class TZulageForm;

struct Programmfenster
{
    TRechnerForm* RechnerForm = nullptr;
    TZulageForm* ZulageForm = nullptr;
};

// Sets the application title and font and creates the windows, hidden, in
// their fixed order (the main window first; its creation runs the first
// calculation). The caller shows RechnerForm and runs the event loop.
Programmfenster ProgrammStarten(QApplication& app);
