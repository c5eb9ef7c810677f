#pragma once

// The named colours the windows use, in one place: the platform's names and
// their values, so that a window says navy or cream, never 0, 0, 128.

#include <QColor>

namespace tk::colours {

inline const QColor black(0, 0, 0);
inline const QColor maroon(128, 0, 0);
inline const QColor green(0, 128, 0);
inline const QColor navy(0, 0, 128);
inline const QColor teal(0, 128, 128);
inline const QColor silver(192, 192, 192);
inline const QColor red(255, 0, 0);
inline const QColor lime(0, 255, 0);
inline const QColor aqua(0, 255, 255);
inline const QColor moneyGreen(192, 220, 192);
inline const QColor skyBlue(166, 202, 240);
inline const QColor cream(255, 251, 240);
// Text of a disabled control: on the silver frames of the settings window,
// and the grid's cells.
inline const QColor disabledText(112, 112, 112);
inline const QColor disabledGridText(109, 109, 109);

} // namespace tk::colours
