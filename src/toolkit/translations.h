#pragma once

// Qt's own dialogs (the colour chooser, the file and folder dialogs) speak
// the user's language, as the system's own dialogs do; the program's texts,
// its boxes' buttons among them, are its own and stay as they are.

#include <QLocale>

namespace tk {

// Loads Qt's translations for locale in place of those loaded before; true
// when Qt has translations for it. The C locale (or one Qt does not speak)
// leaves Qt's dialogs in English.
bool installQtTranslations(const QLocale &locale = QLocale::system());

} // namespace tk
