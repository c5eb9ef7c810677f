#pragma once

// The raw sentence view: the sentences as they arrive, while it takes them.

#include "instruments/model/terminal_state.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/listbox.h"

namespace terminal {

class Tleterminal : public tk::Form {
    Q_OBJECT

public:
    Tleterminal();

    tk::ListBox *ListBox1 = nullptr; // the raw sentences, newest last
    tk::Button *Button2 = nullptr;   // "Control scrolling": the feed on or off
    tk::Button *Button3 = nullptr;   // "Delete": empties the list

    void Button2Click();
    void Button3Click();
    void FormShow();
    void FormClose();
};

inline Tleterminal *leterminal = nullptr;

} // namespace terminal
