// The main window: its creation. Its components are made band by band in
// lespolaires_components.cpp; its handlers live in the other lespolaires_*
// files by concern.

#include "recorder/lespolaires.h"

namespace lespolaires {

Tpolairedubateau::Tpolairedubateau()
{
    setObjectName(QStringLiteral("polairedubateau"));
    setCaption(QStringLiteral("Polar"));
    // The design's client area; the window is then laid out from its size.
    setClientSize(1020, 583);
    setBorder(tk::BorderStyle::Sizeable);
    setPosition(tk::Position::ScreenCenter);
    setMinimumSize(1, 1);
    createComponents();
    connectecouleurs();
    // The window's designed size, 1024 x 600 frame included; the layout
    // follows it.
    setOuterSize(1024, 600);
    onActivate = [this] { FormActivate(); };
    onCloseQuery = [this](bool &canClose) { FormCloseQuery(canClose); };
    onClose = [this] { FormClose(); };
    onResize = [this] { FormResize(); };
    onPaint = [this] { FormResize(); };
    // The graph is drawn on the window itself: its mouse events are the window's.
    setMouseTracking(true);
    onMouseMove = [this](Qt::KeyboardModifiers shift, int x, int y) { MouseMove(shift, x, y); };
    onMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers shift, int x, int y) { MouseDown(b, shift, x, y); };
    onMouseUp = [this](Qt::MouseButton b, Qt::KeyboardModifiers shift, int x, int y) { MouseUp(b, shift, x, y); };
}

} // namespace lespolaires
