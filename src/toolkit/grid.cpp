/*
 * Draws and edits a table of strings in which row 0 and column 0 are fixed headings that cannot be
 * selected. One line editor is laid over the selected cell of an editable grid, and each change of
 * its text goes straight into the cell, so there is no separate commit step. Keys meant for the
 * grid or its editor meet in editorKey, which moves the selection, edits through onKeyPress, or
 * leaves the key to passToEditor. Code that changes the selection, the cell sizes, the table size
 * or editability must call placeEditor afterwards, since that is what brings the editor into line.
 */
#include "toolkit/grid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSignalBlocker>

namespace tk {

namespace {
// cells() returns a reference, so a position outside the table needs a string that outlives the
// call.
const QString emptyText;
}

StringGrid::StringGrid(QWidget *parent, int colCount, int rowCount)
    : Control<QWidget>(parent), cols_(colCount), rows_(rowCount), cells_(static_cast<std::size_t>(colCount * rowCount))
{
    setColor(Qt::white);
    setFocusPolicy(Qt::ClickFocus);
}

std::size_t StringGrid::index(int col, int row) const
{
    // Row by row: with 5 columns, column 2 of row 3 is 3 * 5 + 2 = 17. The range is not checked
    // here; callers do that first.
    return static_cast<std::size_t>(row * cols_ + col);
}

QRect StringGrid::cellArea(int col, int row) const
{
    // Takes in the grid line to the right and below. With a width of 64, column 2 starts at 2 * 65
    // = 130 and its area is 65 wide.
    return QRect(col * (colWidth_ + 1), row * (rowHeight_ + 1), colWidth_ + 1, rowHeight_ + 1);
}

void StringGrid::updateCell(int col, int row)
{
    // A cell changed repaints that cell only: a point recorded changes one
    // cell and the selection, not the table.
    if (col >= 0 && col < cols_ && row >= 0 && row < rows_)
        update(cellArea(col, row));
}

const QString &StringGrid::cells(int col, int row) const
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        return emptyText;
    return cells_[index(col, row)];
}

void StringGrid::setCell(int col, int row, const QString &text)
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        return;
    QString &cell = cells_[index(col, row)];
    if (cell == text)
        return;
    cell = text;
    // The editor holds its own copy of the text and must be loaded again. isHidden() rather than
    // isVisible(), so that this also happens while the window itself is not shown.
    if (editor_ && !editor_->isHidden() && col == selCol_ && row == selRow_)
        placeEditor(true);
    updateCell(col, row);
}

void StringGrid::setSize(int colCount, int rowCount)
{
    colCount = std::max(1, colCount);
    rowCount = std::max(1, rowCount);
    if (colCount == cols_ && rowCount == rows_)
        return;
    // A cell's index depends on the column count: going from 3 to 4 columns moves column 1 of row
    // 2 from 7 to 9. So the common part is moved cell by cell; new cells are empty and those
    // outside are dropped.
    std::vector<QString> cells(static_cast<std::size_t>(colCount * rowCount));
    for (int r = 0; r < std::min(rows_, rowCount); ++r)
        for (int c = 0; c < std::min(cols_, colCount); ++c)
            cells[static_cast<std::size_t>(r * colCount + c)] = std::move(cells_[index(c, r)]);
    cells_ = std::move(cells);
    // Not before the loop above: index() reads cols_ and has to find the texts by the old layout.
    cols_ = colCount;
    rows_ = rowCount;
    if (selCol_ >= cols_ || selRow_ >= rows_)
        selCol_ = selRow_ = -1;
    placeEditor(true);
    update();
}

void StringGrid::setEditable(bool on)
{
    // Taken before the flag changes, so that a repeated call with true does not pull the focus to
    // the grid again.
    const bool becomesEditable = on && !editable_;
    editable_ = on;
    setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    if (on && !editor_) {
        editor_ = new QLineEdit(this);
        editor_->setFrame(false);
        editor_->setFont(font());
        editor_->hide();
        // A right click on the editor is the grid's (its menu, its handler).
        editor_->setContextMenuPolicy(Qt::NoContextMenu);
        // The filter sees a key before the editor does, which lets the arrows leave the cell and
        // onKeyPress act first.
        editor_->installEventFilter(this);
        QObject::connect(editor_, &QLineEdit::textChanged, this, [this](const QString &text) {
            if (editor_->isHidden() || selCol_ < 1 || selRow_ < 1)
                return;
            QString &cell = cells_[index(selCol_, selRow_)];
            if (cell != text) {
                cell = text;
                updateCell(selCol_, selRow_);
            }
        });
    }
    placeEditor(true);
    // A grid not yet visible takes the focus in showEvent instead.
    if (becomesEditable && isVisible())
        setFocus(Qt::OtherFocusReason);
}

void StringGrid::showEvent(QShowEvent *event)
{
    Control<QWidget>::showEvent(event);
    // Shown with its window (not a window restored by the window system):
    // the selected cell is entered anew and the first key typed goes into it.
    if (editable_ && !event->spontaneous()) {
        placeEditor(true);
        setFocus(Qt::OtherFocusReason);
    }
}

// With enter, the cell's text is loaded, selected and kept as the text Escape returns to. Without
// it the editor is only moved or resized, and an edit in progress keeps its cursor and its Escape
// text.
void StringGrid::placeEditor(bool enter)
{
    if (!editor_)
        return;
    if (!editable_ || selCol_ < 1 || selRow_ < 1 || selCol_ >= cols_ || selRow_ >= rows_) {
        // Read before hiding, which takes the focus away. The proxy is cleared first too, or
        // setFocus() would go to the hidden editor.
        const bool hadFocus = editor_->hasFocus();
        setFocusProxy(nullptr);
        editor_->hide();
        if (hadFocus)
            setFocus();
        return;
    }
    editor_->setGeometry(selCol_ * (colWidth_ + 1), selRow_ * (rowHeight_ + 1), colWidth_, rowHeight_);
    if (enter) {
        entryText_ = cells(selCol_, selRow_);
        QSignalBlocker block(editor_);
        editor_->setText(entryText_);
        editor_->selectAll();
    }
    // hasFocus() would follow the focus proxy and also be true for the editor; this asks whether
    // the grid itself has the focus.
    const bool hadFocus = QApplication::focusWidget() == this;
    editor_->show();
    setFocusProxy(editor_);
    if (hadFocus)
        editor_->setFocus();
}

// A step into a heading or off the table is refused by setSelection, so the selection stays put.
// onSelectCell is not asked here.
void StringGrid::moveSelection(int dc, int dr)
{
    if (selCol_ >= 1 && selRow_ >= 1)
        setSelection(selCol_ + dc, selRow_ + dr);
}

bool StringGrid::eventFilter(QObject *watched, QEvent *event)
{
    // While forwarding_ is set, the key is the one passToEditor sends, and it must get through to
    // the editor.
    if (watched == editor_ && event->type() == QEvent::KeyPress && !forwarding_) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (!editorKey(key))
            passToEditor(key);
        return true;
    }
    return Control<QWidget>::eventFilter(watched, event);
}

void StringGrid::passToEditor(QKeyEvent *event)
{
    // The editor's own handling, once. A key the editor leaves comes back up
    // to the grid while this runs and is then the grid's as if it had no
    // editor (and its window's after it), never the editor's again.
    const QScopedValueRollback<bool> once(forwarding_, true);
    QCoreApplication::sendEvent(editor_, event);
    // Wherever it went, it has been delivered.
    event->accept();
}

// True when the key has been dealt with here, false when the editor should handle it itself.
bool StringGrid::editorKey(QKeyEvent *event)
{
    const bool nothingSelected = !editor_->hasSelectedText();
    switch (event->key()) {
    case Qt::Key_Up:
        moveSelection(0, -1);
        return true;
    case Qt::Key_Down:
        moveSelection(0, 1);
        return true;
    case Qt::Key_Left:
        // Left and Right leave the cell only from the end of its text with nothing selected. A
        // cell just entered has its text selected, so the first press stays in the editor; an
        // empty cell is left at once.
        if (nothingSelected && editor_->cursorPosition() == 0) {
            moveSelection(-1, 0);
            return true;
        }
        return false;
    case Qt::Key_Right:
        if (nothingSelected && editor_->cursorPosition() == editor_->text().size()) {
            moveSelection(1, 0);
            return true;
        }
        return false;
    case Qt::Key_Home:
    case Qt::Key_End:
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The focus moves on to the window's other controls.
        if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        break;
    default:
        break;
    }
    QString typed = event->text();
    // Backspace and Delete get fixed codes, so that onKeyPress is offered them like typed
    // characters.
    if (event->key() == Qt::Key_Backspace)
        typed = QChar(8);
    else if (event->key() == Qt::Key_Delete)
        typed = QChar(127);
    if (typed.isEmpty())
        return false;
    for (const QChar original : typed) {
        QChar key = original;
        if (onKeyPress)
            fire([&] { onKeyPress(key); });
        // The handler can change the character or set it to null to drop it. What follows acts on
        // the result: a comma turned into a point inserts a point.
        if (key.isNull())
            continue;
        switch (key.unicode()) {
        case 8:
            editor_->backspace();
            break;
        case 127:
            editor_->del();
            break;
        case 27:
            // Signals are not blocked here, so textChanged puts the old text back into the cell as
            // well.
            editor_->setText(entryText_);
            editor_->selectAll();
            break;
        case 9:
        case 10:
        case 13:
            break;
        default:
            // Ctrl+C arrives as the single character 3 and, if the handler left it alone, goes to
            // the editor. A control character the handler put in is dropped.
            if (key.unicode() >= 32)
                editor_->insert(QString(key));
            else if (typed.size() == 1 && key == original)
                return false; // the editor's own shortcuts (copy, paste, undo)
            break;
        }
    }
    return true;
}

void StringGrid::keyPressEvent(QKeyEvent *event)
{
    if (editor_ && !editor_->isHidden() && !forwarding_) {
        // A key sent to the grid itself is its editor's.
        if (!editorKey(event))
            passToEditor(event);
        event->accept();
        return;
    }
    // Reached without a visible editor, or by a key the editor ignored and Qt passed up to its
    // parent.
    switch (event->key()) {
    case Qt::Key_Left:
        moveSelection(-1, 0);
        break;
    case Qt::Key_Right:
        moveSelection(1, 0);
        break;
    case Qt::Key_Up:
        moveSelection(0, -1);
        break;
    case Qt::Key_Down:
        moveSelection(0, 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void StringGrid::contextMenuEvent(QContextMenuEvent *event)
{
    // The request is offered to the handler first; a grid with a menu of its
    // own then shows it, one without passes the request on.
    if (!popup_) {
        Control<QWidget>::contextMenuEvent(event);
        return;
    }
    if (!offerContextPopup(onContextPopup, mapFromGlobal(event->globalPos())))
        popup_->popup(event->globalPos());
    event->accept();
}

void StringGrid::setDefaultColWidth(int w)
{
    // At least one pixel, which also keeps the divisor in cellAt above zero.
    w = std::max(1, w);
    if (w != colWidth_) {
        colWidth_ = w;
        placeEditor(false);
        update();
    }
}

void StringGrid::setDefaultRowHeight(int h)
{
    h = std::max(1, h);
    if (h != rowHeight_) {
        rowHeight_ = h;
        placeEditor(false);
        update();
    }
}

void StringGrid::setFixedColor(const QColor &c)
{
    fixedColor_ = c;
    update();
}

void StringGrid::setCellFont(const QFont &f)
{
    if (f != font()) {
        setFont(f);
        if (editor_)
            editor_->setFont(f);
    }
}

// The pair -1, -1 clears the selection. Any other position on a heading or outside the table is
// ignored and the old selection stays.
void StringGrid::setSelection(int col, int row)
{
    if (col == -1 && row == -1) {
        if (selCol_ != -1 || selRow_ != -1) {
            selCol_ = selRow_ = -1;
            placeEditor(false);
            update();
        }
        return;
    }
    if (col < 1 || col >= cols_ || row < 1 || row >= rows_)
        return;
    if (col == selCol_ && row == selRow_)
        return;
    // With nothing selected before, this is -1, -1, which updateCell skips.
    updateCell(selCol_, selRow_);
    selCol_ = col;
    selRow_ = row;
    placeEditor(true);
    updateCell(selCol_, selRow_);
}

bool StringGrid::cellAt(const QPoint &p, int &col, int &row) const
{
    // Division rounds towards zero, so -5 would otherwise count as column 0. A grid line belongs
    // to the cell before it: with a width of 64, x = 64 is column 0 and x = 65 is column 1.
    if (p.x() < 0 || p.y() < 0)
        return false;
    // Each cell is followed by a one-pixel grid line.
    col = p.x() / (colWidth_ + 1);
    row = p.y() / (rowHeight_ + 1);
    return col < cols_ && row < rows_;
}

void StringGrid::paintEvent(QPaintEvent *event)
{
    // Each cell paints only its own pixels (its text is cut at its
    // rectangle): the cells outside the area to paint are left out.
    const QRegion &area = event->region();
    QPainter p(this);
    const QColor base = color().isValid() ? color() : QColor(Qt::white);
    p.fillRect(rect(), base);
    p.setFont(font());
    const QColor line(128, 128, 128);
    for (int r = 0; r < rows_; ++r) {
        const int y = r * (rowHeight_ + 1);
        if (y > height())
            break;
        for (int c = 0; c < cols_; ++c) {
            const int x = c * (colWidth_ + 1);
            if (x > width())
                break;
            if (!area.intersects(cellArea(c, r)))
                continue;
            const QRect cell(x, y, colWidth_, rowHeight_);
            const bool fixed = (r == 0 || c == 0);
            const bool sel = !fixed && c == selCol_ && r == selRow_;
            if (fixed)
                p.fillRect(cell, fixedColor_);
            else if (sel)
                // The selection shows in full colour on a disabled grid too.
                p.fillRect(cell, palette().color(QPalette::Active, QPalette::Highlight));
            p.setPen(line);
            // QRect::right() is the last pixel inside: for column 1 at width 64 the cell runs from
            // 65 to 128, the line is at 129 and the next cell starts at 130.
            p.drawLine(cell.right() + 1, cell.top(), cell.right() + 1, cell.bottom() + 1);
            p.drawLine(cell.left(), cell.bottom() + 1, cell.right() + 1, cell.bottom() + 1);
            p.setPen(sel ? palette().color(QPalette::Active, QPalette::HighlightedText)
                         : (isEnabled() ? fontColor() : tk::colours::disabledGridText));
            p.drawText(cell.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, cells(c, r));
        }
    }
}

void StringGrid::mousePressEvent(QMouseEvent *event)
{
    int c = 0, r = 0;
    if (event->button() == Qt::LeftButton && cellAt(event->position().toPoint(), c, r) && c >= 1 && r >= 1) {
        bool can = true;
        if (onSelectCell)
            fire([&] { onSelectCell(c, r, can); });
        if (can)
            setSelection(c, r);
        // Set even when onSelectCell refused the cell, so onClick still follows on release; a
        // press on a heading gives no click.
        pressed_ = true;
    }
    QWidget::mousePressEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (pressed_ && event->button() == Qt::LeftButton) {
        // Cleared before the handler runs, so that one which opens a modal window does not leave
        // it set meanwhile.
        pressed_ = false;
        fire(onClick);
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace tk
