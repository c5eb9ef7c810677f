#pragma once

// The whole program's windows built on a fresh temporary program folder,
// with every box answered by the test.

#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "support/unitstate.h"

namespace testenv {

class Program {
public:
    // Creates the folder (with its data folders unless told otherwise);
    // the windows are created by create(), so that a test can first put
    // files in place.
    explicit Program(bool withDataFolders = true);
    ~Program();

    void create();
    ProgramFolder folder;
    ScriptedDialogs dialogs;

private:
    bool created_ = false;
};

} // namespace testenv
