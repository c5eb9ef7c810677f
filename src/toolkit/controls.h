#pragma once

// The controls of the program's windows, with the event rules the program
// relies on:
// - RadioGroup: its click handler runs when code changes its item (not when
//   code clears it to no item or sets the item it has) and when the user
//   picks another item;
// - CheckBox: its click handler runs on every change of state, by code too;
// - CheckListBox: ticking by code runs no handler; a tick changed by the
//   user runs onClickCheck, every mouse click in the list runs onClick
//   (after the tick it changed);
// - GroupBox: a click on the frame itself, not on a control inside it, runs
//   onClick;
// - Edit: its change handler runs on every change of text, by code too;
// - ComboBox: a pick by the user runs onClick then onChange and leaves the
//   edit text selected; code setting the text runs neither;
// - Button, Label, Shape: click or mouse-down handlers for the user; code
//   "clicks" by calling the handler itself;
// - every control: a right click is a context request offered to the
//   control under the mouse, then to its parents until one handles it.
// Handlers run behind the error barrier (tk::fire).
//
// The code is split by family: labels and the timer in controls.cpp;
// buttons, check boxes and radio groups in controls_buttons.cpp; the check
// list in controls_lists.cpp; edits, combo boxes and memos in
// controls_edits.cpp; panels, group boxes, shapes and images in
// controls_frames.cpp.

#include "toolkit/anchors.h"
#include "toolkit/canvas.h"
#include "toolkit/model/barrier.h"
#include "toolkit/steadypalette.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <memory>
#include <vector>

class QMenu;
class QAction;

namespace tk {

template <class W> class Control : public W, public ControlBase {
public:
    template <class... Args> explicit Control(Args &&...args) : W(std::forward<Args>(args)...) {}
    QWidget *asWidget() override { return this; }
    using ControlBase::height;
    using ControlBase::width;
    using W::setEnabled;
    using W::setVisible;

protected:
    // Offers the request to onContextPopup first; unhandled, the widget's
    // own behaviour follows (a standard menu, or passing it to the parent).
    void contextMenuEvent(QContextMenuEvent *event) override
    {
        if (offerContextPopup(onContextPopup, W::mapFromGlobal(event->globalPos()))) {
            event->accept();
            return;
        }
        W::contextMenuEvent(event);
    }
};

// A label has no window of its own. On a window that draws on its own
// surface (a form with a canvas) it is painted on that surface, in order with
// the window's drawing: at once whenever its text, colours, font, bounds or
// visibility change, when redraw() asks for it, and when the window repaints;
// whatever the window draws afterwards covers it. Behind its text lies its
// own colour, or the window's colour when it has none. On any other parent
// it paints itself. Either way its text is cut to its bounds.
//
// A label sizes itself to its caption (the caption's width, the font's line
// height; an empty caption as wide as a blank) on every change of text or
// font, unless its size is fixed with setAutoSize(false); a centred label
// keeps its middle, a right-aligned one its right edge.
class Label : public Control<QLabel> {
public:
    explicit Label(QWidget *parent, const QString &caption = {});
    QString caption() const { return text(); }
    void setCaption(const QString &text);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    void setColor(const QColor &c) override;
    void setFontColor(const QColor &c) override;
    // Paints the label now (on the window's surface when it has one).
    void redraw();
    void setVisible(bool visible) override;
    bool drawsOnParentSurface() const override;
    void paintOnSurface(Canvas &surface, const QRegion &clip) override;
    Handler onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void sizeChanged() override;
    void boundsChanged() override;

private:
    Canvas *surface() const;
    QColor surfaceColor() const;
    void fitCaption();
    void paintText(QPainter &p, const QRect &r);
    int textFlags() const;
    // Paints on the surface: the area it covered before and no longer does
    // back to the window's colour, then the label where it is now.
    void paintOn(Canvas &surface, const QRegion &clip, bool announce);
    // The label as paintText draws it at the size given, on an image like
    // the surface's: kept while nothing it is drawn from changes, since a
    // window may repaint its labels every second.
    const QImage &picture(const QSize &size, QImage::Format format);
    struct PictureKey {
        QSize size;
        QImage::Format format = QImage::Format_Invalid;
        QString text;
        QFont font;
        QColor back;
        qint64 palette = 0;
        bool enabled = true;
        int flags = 0, margin = 0, indent = 0;
        QPalette::ColorRole role = QPalette::WindowText;
        const QStyle *style = nullptr;
        bool operator==(const PictureKey &) const = default;
    };
    PictureKey pictureKey(const QSize &size, QImage::Format format) const;
    PictureKey pictureKey_;
    QImage picture_;
    bool autoSize_ = true;
    bool fitting_ = false;
    QRect painted_; // where it stands on the surface, empty when not there
};

class Panel : public Control<QFrame> {
public:
    explicit Panel(QWidget *parent);
};

// Opaque whenever shown, in its parent's colour until one is set.
class GroupBox : public Control<QGroupBox> {
public:
    explicit GroupBox(QWidget *parent, const QString &caption = {});
    QString caption() const { return title(); }
    void setCaption(const QString &text) { setTitle(text); }
    void setColor(const QColor &c) override;
    Handler onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

class Button : public Control<QPushButton> {
public:
    explicit Button(QWidget *parent, const QString &caption = {});
    QString caption() const { return text(); }
    void setCaption(const QString &text) { setText(text); }
    Handler onClick;
    // Every mouse move over the button, in its own pixels.
    std::function<void(int x, int y)> onMouseMove;

protected:
    QPalette::ColorRole backgroundRole() const override { return QPalette::Button; }
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    SteadyPalettes looks_;
};

class CheckBox : public Control<QCheckBox> {
public:
    // Opaque, in its parent's colour until one is set.
    explicit CheckBox(QWidget *parent, const QString &caption = {});
    QString caption() const { return text(); }
    void setCaption(const QString &text) { setText(text); }
    bool checked() const { return isChecked(); }
    // Runs onClick when the state changes.
    void setChecked(bool on);
    Handler onClick;
};

class RadioGroup : public Control<QGroupBox> {
public:
    explicit RadioGroup(QWidget *parent, const QString &caption = {});
    QString caption() const { return title(); }
    void setCaption(const QString &text) { setTitle(text); }
    void setItems(const QStringList &items);
    QStringList items() const;
    int count() const { return static_cast<int>(buttons_.size()); }
    void setColumns(int columns);
    int itemIndex() const { return index_; }
    // Runs onClick when the item changes to another item (not for -1).
    void setItemIndex(int index);
    QRadioButton *button(int i) const { return buttons_.at(static_cast<std::size_t>(i)); }
    Handler onClick;

protected:
    void sizeChanged() override { placeButtons(); }
    void resizeEvent(QResizeEvent *event) override;

private:
    void show(int index);
    void placeButtons();
    std::vector<QRadioButton *> buttons_;
    int columns_ = 1;
    int index_ = -1;
};

class CheckListBox : public Control<QListWidget> {
public:
    explicit CheckListBox(QWidget *parent);
    void setItems(const QStringList &items);
    int count() const { return QListWidget::count(); }
    bool checked(int i) const;
    // Runs no handler.
    void setChecked(int i, bool on);
    bool selected(int i) const;
    void setSelected(int i, bool on);
    void setColumns(int columns);
    int itemHeight() const { return itemHeight_; }
    void setItemHeight(int h);
    Handler onClickCheck;
    Handler onClick;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void sizeChanged() override { relayoutItems(); }
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }

private:
    void relayoutItems();
    int columns_ = 1;
    int itemHeight_ = 16;
    bool settingByCode_ = false;
};

class ComboBox : public Control<QComboBox> {
public:
    explicit ComboBox(QWidget *parent);
    // The edit text; setting it runs no handler and selects nothing.
    QString text() const { return currentText(); }
    void setText(const QString &text);
    QStringList items() const;
    void setItems(const QStringList &items);
    void addItem(const QString &text);
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int i);
    void clearAll();
    // Removes entry i; the text stays. When i was the selected entry no
    // entry is selected afterwards; otherwise the selection stays on its entry.
    void deleteItem(int i);
    // Swaps entries i and j; the text stays and the selection follows its entry.
    void exchangeItems(int i, int j);
    // The index of the entry named text, the exact spelling first, then
    // ignoring case; -1 when there is none.
    int findItem(const QString &text) const;
    bool hasSelectedText() const;
    // The menu shown on a right click in the list (not when none of its
    // entries is visible).
    void setPopupMenu(QMenu *menu);
    Handler onClick;
    Handler onChange;
    // Typed keys: the handler may set accept to false to drop the key.
    std::function<void(QKeyEvent *, bool &accept)> onKeyPress;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
};

class Edit : public Control<QLineEdit> {
public:
    explicit Edit(QWidget *parent);
    QString text() const { return QLineEdit::text(); }
    // Runs onChange when the text changes.
    void setText(const QString &text);
    Handler onChange;

protected:
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
};

class Memo : public Control<QPlainTextEdit> {
public:
    explicit Memo(QWidget *parent);
    QStringList lines() const;
    void setLines(const QStringList &lines);
    void addLine(const QString &line);

protected:
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
};

// A filled rectangle (the curve colour swatches).
class Shape : public Control<QWidget> {
public:
    explicit Shape(QWidget *parent);
    QColor brushColor() const { return brush_; }
    void setBrushColor(const QColor &c);
    QColor penColor() const { return pen_; }
    void setPenColor(const QColor &c);
    std::function<void(Qt::MouseButton)> onMouseDown;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QColor brush_ = Qt::white;
    QColor pen_ = Qt::black;
};

// A picture: a pixmap, or a drawing surface of the picture's size that
// keeps its image between drawings.
class Image : public Control<QLabel> {
public:
    explicit Image(QWidget *parent);
    ~Image() override;
    // The picture's drawing surface (created on first use); once it
    // exists the picture shows it instead of a pixmap.
    Canvas &canvas();

protected:
    void paintEvent(QPaintEvent *event) override;
    void sizeChanged() override;

private:
    std::unique_ptr<Canvas> canvas_;
};

// A timer that is switched on and off: switching on a running timer keeps
// its countdown.
class Timer : public QObject {
public:
    explicit Timer(QObject *parent, int intervalMs, bool enabled);
    bool enabled() const { return timer_.isActive(); }
    void setEnabled(bool on);
    int interval() const { return timer_.interval(); }
    void setInterval(int ms);
    Handler onTimer;

private:
    QTimer timer_;
};

} // namespace tk
