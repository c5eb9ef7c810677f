#pragma once

// The polar editor.

#include "toolkit/form.h"

#include <QString>

namespace editpolaire {

class Teditpol : public tk::Form {
    Q_OBJECT

public:
    Teditpol();
    // Mode 0: edit the current polar; mode 1: a new polar.
    void init(int mode);
};

inline Teditpol *editpol = nullptr;

// Renames the polar ancien to nouveau: its ".pl" file, its export of the
// chosen type and, when the rename prompt's box is ticked, the copy in the
// send-to folder. No existing file is ever replaced: a file whose new name
// is taken stays as it is, and the others are still renamed. A name that
// cannot be a file name (empty, or holding "/", "\" or a control
// character) renames nothing: false, after a message for a new name.
bool renommepolaire(const QString &ancien, const QString &nouveau);

} // namespace editpolaire
