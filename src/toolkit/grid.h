#pragma once

// A grid of texts addressed as cells(col, row), with one fixed column and
// one fixed row painted in their own colour. One cell is selected at a time
// (or none) and shown highlighted, with the focus or without.

#include "toolkit/controls.h"
#include "toolkit/model/colours.h"

#include <QFont>
#include <vector>

class QLineEdit;
class QMenu;

namespace tk {

class StringGrid : public Control<QWidget> {
public:
    StringGrid(QWidget *parent, int colCount, int rowCount);

    int colCount() const { return cols_; }
    int rowCount() const { return rows_; }
    // New column and row counts; the cells inside both sizes keep their
    // texts, the new ones are empty. A selection outside goes.
    void setSize(int colCount, int rowCount);
    const QString &cells(int col, int row) const;
    void setCell(int col, int row, const QString &text);

    int defaultColWidth() const { return colWidth_; }
    void setDefaultColWidth(int w);
    int defaultRowHeight() const { return rowHeight_; }
    void setDefaultRowHeight(int h);
    QColor fixedColor() const { return fixedColor_; }
    void setFixedColor(const QColor &c);
    // The font of the cells (and of the grid's own drawing).
    QFont cellFont() const { return font(); }
    void setCellFont(const QFont &f);

    int col() const { return selCol_; }
    int row() const { return selRow_; }
    // Selects one data cell; (-1, -1) leaves no cell selected (col() and
    // row() are then -1); other cells outside the data are ignored.
    void setSelection(int col, int row);
    // The cell under a point of the grid; false outside the cells.
    bool cellAt(const QPoint &p, int &col, int &row) const;

    // An editable grid always shows its cell editor on the selected data
    // cell: the cell's text with a caret, selected whole when the cell is
    // entered, so that typing replaces it. Every character typed but Tab goes to
    // onKeyPress first, which may change it or swallow it (a null
    // character); Backspace comes as character 8 and Delete as 127. Inside
    // the editor the arrow keys, Home, End, Backspace and Delete act on
    // characters; Left at the text's start and Right at its end (nothing
    // selected), Up and Down move to the neighbouring cell. The cell takes
    // the editor's text as it changes, so moving to another cell keeps it;
    // Escape restores the text the cell had when it was entered.
    // Tab and Shift+Tab take the focus on to the window's other controls.
    // Shown with its window, or made editable while shown, the grid takes
    // the keyboard focus, so that the first key typed goes into the cell.
    // A read-only grid takes no typing; the arrow keys move the selection.
    bool editable() const { return editable_; }
    void setEditable(bool on);
    std::function<void(QChar &key)> onKeyPress;
    // The cell editor (shown only while the grid is editable and a data
    // cell is selected).
    QLineEdit *cellEditor() const { return editor_; }

    // The menu shown on a right click (not owned).
    void setPopupMenu(QMenu *menu) { popup_ = menu; }
    QMenu *popupMenu() const { return popup_; }

    Handler onClick;
    std::function<void(int col, int row, bool &canSelect)> onSelectCell;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void showEvent(QShowEvent *event) override;
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::size_t index(int col, int row) const;
    // The pixels a cell paints: its own and the grid lines on its right and
    // below. No two cells share one.
    QRect cellArea(int col, int row) const;
    void updateCell(int col, int row);
    // Moves the selection by (dc, dr) when that stays on a data cell.
    void moveSelection(int dc, int dr);
    // Shows the editor on the selected cell (entering it: its text, selected
    // whole), or hides it when there is none or the grid is read-only.
    void placeEditor(bool enter);
    // A key for the editor; false when the editor's own handling is wanted.
    bool editorKey(QKeyEvent *event);
    // Gives the editor a key that editorKey left to it.
    void passToEditor(QKeyEvent *event);
    QLineEdit *editor_ = nullptr;
    QString entryText_;
    bool forwarding_ = false;
    int cols_;
    int rows_;
    std::vector<QString> cells_;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    QColor fixedColor_ = tk::colours::silver;
    int selCol_ = 1;
    int selRow_ = 1;
    bool pressed_ = false;
    bool editable_ = false;
    QMenu *popup_ = nullptr;
};

} // namespace tk
