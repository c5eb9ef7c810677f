/*
 * Installs itself as an event filter on one widget and counts its paint events without swallowing
 * them.
 */
#pragma once

// Counts the paints a widget receives.

#include <QEvent>
#include <QObject>
#include <QWidget>

struct PaintCounter : QObject {
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        n += e->type() == QEvent::Paint;
        return false;
    }
    int n = 0;
};
