#include "toolkit/controls.h"

#include "toolkit/form.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyledItemDelegate>

#include <algorithm>

namespace tk {

Label::Label(QWidget *parent, const QString &caption) : Control<QLabel>(caption, parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fitCaption();
}

void Label::setCaption(const QString &text)
{
    if (text == QLabel::text())
        return; // the same text changes nothing and paints nothing
    setText(text);
    if (autoSize_)
        fitCaption();
    redraw();
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        fitCaption();
}

void Label::setColor(const QColor &c)
{
    if (c == color() && !autoFillBackground())
        return; // the colour it paints already
    ControlBase::setColor(c);
    // The label paints its own background, on its parent's surface or on itself.
    setAutoFillBackground(false);
    redraw();
}

void Label::setFontColor(const QColor &c)
{
    if (c == fontColor())
        return;
    ControlBase::setFontColor(c);
    redraw();
}

void Label::fitCaption()
{
    if (fitting_)
        return;
    fitting_ = true;
    const QFontMetrics fm = fontMetrics();
    const QString measured = text().isEmpty() ? QStringLiteral(" ") : text();
    const int w = fm.horizontalAdvance(measured);
    // A centred label keeps its middle, a right-aligned one its right edge.
    int l = left();
    if (alignment() & Qt::AlignHCenter)
        l += (width() - w) / 2;
    else if (alignment() & Qt::AlignRight)
        l += width() - w;
    setBounds(l, top(), w, fm.height());
    fitting_ = false;
}

void Label::sizeChanged()
{
    // Sizes set from outside (the design's bounds, anchors) give way to the caption's.
    if (autoSize_)
        fitCaption();
}

Canvas *Label::surface() const
{
    auto *form = qobject_cast<Form *>(parentWidget());
    return form && form->hasCanvas() ? &form->canvas() : nullptr;
}

QColor Label::surfaceColor() const
{
    const auto *form = qobject_cast<const Form *>(parentWidget());
    if (form && form->color().isValid())
        return form->color();
    return parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white);
}

bool Label::drawsOnParentSurface() const
{
    return surface() != nullptr;
}

void Label::redraw()
{
    if (Canvas *c = surface())
        paintOn(*c, QRegion(c->image().rect()), true);
    else
        update();
}

void Label::paintOnSurface(Canvas &surface, const QRegion &clip)
{
    paintOn(surface, clip, false);
}

void Label::paintOn(Canvas &surface, const QRegion &clip, bool announce)
{
    const QRect here = isHidden() ? QRect() : geometry();
    const QRegion uncovered = QRegion(painted_) - here;
    if (here.isEmpty() && uncovered.isEmpty())
        return;
    surface.paint(
        [&](QPainter &p) {
            p.setClipRegion(clip);
            for (const QRect &r : uncovered)
                p.fillRect(r, surfaceColor());
            if (here.isEmpty())
                return;
            p.setClipRegion(clip & here);
            paintText(p, here);
        },
        announce);
    painted_ = here;
}

void Label::paintText(QPainter &p, const QRect &r)
{
    p.fillRect(r, color().isValid() ? color() : surfaceColor());
    p.setFont(font());
    // The text's place as the label lays it out on its own: margin and indent.
    QRect text = r.adjusted(margin(), margin(), -margin(), -margin());
    if (indent() > 0) {
        if (alignment() & Qt::AlignRight)
            text.setRight(text.right() - indent());
        else if (!(alignment() & Qt::AlignHCenter))
            text.setLeft(text.left() + indent());
    }
    style()->drawItemText(&p, text, textFlags(), palette(), isEnabled(), QLabel::text(), foregroundRole());
}

int Label::textFlags() const
{
    return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
}

void Label::paintEvent(QPaintEvent *event)
{
    if (surface())
        return; // painted on the parent's surface
    if (color().isValid()) {
        QPainter p(this);
        p.fillRect(rect(), color());
    }
    QLabel::paintEvent(event);
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && autoSize_)
        fitCaption();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::EnabledChange)
        redraw();
}

void Label::boundsChanged()
{
    if (surface())
        redraw();
}

void Label::setVisible(bool visible)
{
    // The window being shown shows its children too: that changes nothing here.
    const bool wasHidden = isHidden();
    QLabel::setVisible(visible);
    if (wasHidden != isHidden() && surface())
        redraw();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        fire(onClick);
}

Panel::Panel(QWidget *parent) : Control<QFrame>(parent)
{
    setFrameShape(QFrame::NoFrame);
}

GroupBox::GroupBox(QWidget *parent, const QString &caption) : Control<QGroupBox>(caption, parent)
{
    // Opaque whenever shown: in the parent's colour until one is set, so a
    // box covers what lies under it (a box sharing its place included).
    setAutoFillBackground(true);
}

void GroupBox::setColor(const QColor &c)
{
    Control<QGroupBox>::setColor(c);
    setAutoFillBackground(true);
}

void GroupBox::mouseReleaseEvent(QMouseEvent *event)
{
    QGroupBox::mouseReleaseEvent(event);
    // A release that a control inside passed on is not a click on the frame.
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton && rect().contains(at) && !childAt(at))
        fire(onClick);
}

Button::Button(QWidget *parent, const QString &caption) : Control<QPushButton>(caption, parent)
{
    setFocusPolicy(Qt::TabFocus);
    QObject::connect(this, &QPushButton::clicked, this, [this] { fire(onClick); });
    setMouseTracking(true);
}

void Button::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    if (onMouseMove) {
        const QPoint p = event->position().toPoint();
        fire([&] { onMouseMove(p.x(), p.y()); });
    }
}

CheckBox::CheckBox(QWidget *parent, const QString &caption) : Control<QCheckBox>(caption, parent)
{
    // Paints its own background, in its parent's colour unless one is set:
    // what lies under the box (a drawing on the window) is not seen. A
    // button fills with its button colour; the box takes its parent's.
    QWidget::setBackgroundRole(QPalette::Window);
    setAutoFillBackground(true);
    QObject::connect(this, &QCheckBox::clicked, this, [this] { fire(onClick); });
}

void CheckBox::setChecked(bool on)
{
    if (on == isChecked())
        return;
    {
        QSignalBlocker block(this);
        QCheckBox::setChecked(on);
    }
    fire(onClick);
}

// ---------------------------------------------------------------------------

RadioGroup::RadioGroup(QWidget *parent, const QString &caption) : Control<QGroupBox>(caption, parent) {}

void RadioGroup::setItems(const QStringList &items)
{
    for (QRadioButton *b : buttons_)
        delete b;
    buttons_.clear();
    index_ = -1;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        b->setAutoExclusive(false);
        b->show();
        QObject::connect(b, &QRadioButton::clicked, this, [this, i] {
            if (i == index_) {
                show(index_); // a click on the chosen item changes nothing
                return;
            }
            show(i);
            fire(onClick);
        });
        buttons_.push_back(b);
    }
    placeButtons();
}

QStringList RadioGroup::items() const
{
    QStringList out;
    for (const QRadioButton *b : buttons_)
        out << b->text();
    return out;
}

void RadioGroup::setColumns(int columns)
{
    columns_ = std::max(1, columns);
    placeButtons();
}

void RadioGroup::show(int index)
{
    index_ = index;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        QSignalBlocker block(buttons_[i]);
        buttons_[i]->setChecked(static_cast<int>(i) == index);
    }
}

void RadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        index = -1;
    if (index == index_)
        return;
    show(index);
    if (index >= 0)
        fire(onClick);
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    placeButtons();
}

void RadioGroup::placeButtons()
{
    const int n = count();
    if (n == 0)
        return;
    const int top = title().isEmpty() ? 2 : fontMetrics().height();
    const int rows = (n + columns_ - 1) / columns_;
    const int colWidth = std::max(1, (width() - 8) / columns_);
    const int rowHeight = std::max(1, (height() - top - 2) / rows);
    for (int i = 0; i < n; ++i) {
        const int col = i / rows;
        const int row = i % rows;
        buttons_[static_cast<std::size_t>(i)]->setGeometry(4 + col * colWidth, top + row * rowHeight, colWidth,
                                                           rowHeight);
    }
}

// ---------------------------------------------------------------------------

CheckListBox::CheckListBox(QWidget *parent) : Control<QListWidget>(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    // Each item as wide as its own text: no text is cut to the first one's.
    setUniformItemSizes(false);
    setTextElideMode(Qt::ElideNone); // a short item ("24 ") shows as it is
    QObject::connect(this, &QListWidget::itemChanged, this, [this](QListWidgetItem *) {
        if (!settingByCode_)
            fire(onClickCheck);
    });
}

void CheckListBox::setItems(const QStringList &items)
{
    settingByCode_ = true;
    clear();
    for (const QString &t : items) {
        auto *it = new QListWidgetItem(t, this);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        it->setCheckState(Qt::Unchecked);
    }
    settingByCode_ = false;
    relayoutItems();
}

bool CheckListBox::checked(int i) const
{
    const QListWidgetItem *it = item(i);
    return it && it->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int i, bool on)
{
    QListWidgetItem *it = item(i);
    if (!it)
        return;
    settingByCode_ = true;
    it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    settingByCode_ = false;
}

bool CheckListBox::selected(int i) const
{
    const QListWidgetItem *it = item(i);
    return it && it->isSelected();
}

void CheckListBox::setSelected(int i, bool on)
{
    if (QListWidgetItem *it = item(i))
        it->setSelected(on);
}

void CheckListBox::setColumns(int columns)
{
    columns_ = std::max(1, columns);
    relayoutItems();
}

void CheckListBox::setItemHeight(int h)
{
    h = std::max(1, h);
    if (h == itemHeight_)
        return; // no new layout, no repaint
    itemHeight_ = h;
    relayoutItems();
}

void CheckListBox::relayoutItems()
{
    // The frame's inside (the viewport takes its size only when the list is
    // first shown), less one pixel: a row as wide as the view wraps before
    // its first item.
    const int w = std::max(1, (contentsRect().width() - 1) / columns_);
    setGridSize(QSize(w, itemHeight_));
}

void CheckListBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The view changes the tick on the release: the click handler sees it.
    QListWidget::mouseReleaseEvent(event);
    fire(onClick);
}

// ---------------------------------------------------------------------------

ComboBox::ComboBox(QWidget *parent) : Control<QComboBox>(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->installEventFilter(this);
    QObject::connect(this, &QComboBox::activated, this, [this](int) {
        fire(onClick);
        fire(onChange);
        // A choice from the list leaves the text it put in the edit field
        // selected, so that what acts on the selected text acts on it.
        lineEdit()->selectAll();
    });
}

void ComboBox::setText(const QString &text)
{
    QSignalBlocker block(this);
    lineEdit()->setText(text);
}

QStringList ComboBox::items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void ComboBox::setItems(const QStringList &items)
{
    QSignalBlocker block(this);
    const QString keep = text();
    clear();
    addItems(items);
    setCurrentIndex(-1);
    lineEdit()->setText(keep);
}

void ComboBox::addItem(const QString &text)
{
    QSignalBlocker block(this);
    const QString keep = this->text();
    QComboBox::addItem(text);
    lineEdit()->setText(keep);
}

void ComboBox::setItemIndex(int i)
{
    QSignalBlocker block(this);
    setCurrentIndex(i);
}

void ComboBox::clearAll()
{
    QSignalBlocker block(this);
    clear();
    lineEdit()->clear();
}

void ComboBox::deleteItem(int i)
{
    if (i < 0 || i >= count())
        return;
    QSignalBlocker block(this);
    const QString keep = text();
    const int selected = currentIndex();
    removeItem(i);
    setCurrentIndex(selected == i ? -1 : selected > i ? selected - 1 : selected);
    lineEdit()->setText(keep);
}

void ComboBox::exchangeItems(int i, int j)
{
    if (i < 0 || j < 0 || i >= count() || j >= count() || i == j)
        return;
    QSignalBlocker block(this);
    const QString keep = text();
    const int selected = currentIndex();
    const QString a = itemText(i);
    const QString b = itemText(j);
    setItemText(i, b);
    setItemText(j, a);
    setCurrentIndex(selected == i ? j : selected == j ? i : selected);
    lineEdit()->setText(keep);
}

int ComboBox::findItem(const QString &text) const
{
    const int exact = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    return exact >= 0 ? exact : findText(text, Qt::MatchFixedString);
}

void ComboBox::setPopupMenu(QMenu *menu)
{
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(lineEdit())}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(w, &QWidget::customContextMenuRequested, this, [w, menu](const QPoint &pos) {
            const QList<QAction *> actions = menu->actions();
            if (std::any_of(actions.cbegin(), actions.cend(), [](const QAction *a) { return a->isVisible(); }))
                menu->popup(w->mapToGlobal(pos));
        });
    }
}

bool ComboBox::hasSelectedText() const
{
    return lineEdit()->hasSelectedText();
}

bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress && onKeyPress) {
        bool accept = true;
        auto *key = static_cast<QKeyEvent *>(event);
        fire([&] { onKeyPress(key, accept); });
        if (!accept)
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

Edit::Edit(QWidget *parent) : Control<QLineEdit>(parent)
{
    QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString &) { fire(onChange); });
}

void Edit::setText(const QString &text)
{
    if (text == QLineEdit::text())
        return;
    {
        QSignalBlocker block(this);
        QLineEdit::setText(text);
    }
    fire(onChange);
}

// ---------------------------------------------------------------------------

Memo::Memo(QWidget *parent) : Control<QPlainTextEdit>(parent)
{
    // Lines wrap at the memo's width, between words.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    // No scroll bars unless a window asks for them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList Memo::lines() const
{
    const QString all = toPlainText();
    if (all.isEmpty())
        return {};
    return all.split(QLatin1Char('\n'));
}

void Memo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(QLatin1Char('\n')));
}

void Memo::addLine(const QString &line)
{
    appendPlainText(line);
}

// ---------------------------------------------------------------------------

Shape::Shape(QWidget *parent) : Control<QWidget>(parent) {}

void Shape::setBrushColor(const QColor &c)
{
    brush_ = c;
    update();
}

void Shape::setPenColor(const QColor &c)
{
    pen_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter p(this);
    p.fillRect(rect(), brush_);
    p.setPen(pen_);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Shape::mousePressEvent(QMouseEvent *event)
{
    const Qt::MouseButton button = event->button();
    if (onMouseDown)
        fire([&] { onMouseDown(button); });
    event->ignore(); // the press also goes on to the parent (context requests)
}

Image::Image(QWidget *parent) : Control<QLabel>(parent)
{
    setScaledContents(true);
}

Image::~Image() = default;

Canvas &Image::canvas()
{
    if (!canvas_) {
        canvas_ = std::make_unique<Canvas>();
        canvas_->ensureSize(QLabel::width(), QLabel::height());
        canvas_->changed = [this] { update(); };
        // The picture covers itself: nothing below it needs repainting.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    return *canvas_;
}

void Image::paintEvent(QPaintEvent *event)
{
    if (!canvas_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter p(this);
    p.drawImage(0, 0, canvas_->image());
}

void Image::sizeChanged()
{
    if (canvas_)
        canvas_->ensureSize(QLabel::width(), QLabel::height());
}

// ---------------------------------------------------------------------------

Timer::Timer(QObject *parent, int intervalMs, bool enabled) : QObject(parent)
{
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] {
        if (!creatingWindows())
            fire(onTimer);
    });
    if (enabled)
        timer_.start();
}

void Timer::setEnabled(bool on)
{
    if (on && !timer_.isActive())
        timer_.start();
    else if (!on)
        timer_.stop();
}

void Timer::setInterval(int ms)
{
    timer_.setInterval(ms);
}

} // namespace tk
