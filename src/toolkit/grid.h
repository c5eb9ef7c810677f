#pragma once

// A grid of texts addressed as cells(col, row), with one fixed column and
// one fixed row painted in their own colour. One cell is selected at a time
// (or none) and shown highlighted, with the focus or without.

#include "toolkit/controls.h"

#include <QFont>
#include <vector>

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

    // An editable grid takes the characters typed into its selected cell:
    // each one goes to onKeyPress first, which may change it or swallow it
    // (a null character); a printable one is added at the end of the text,
    // backspace takes the last character off, delete empties the cell.
    // The arrow keys move the selection.
    bool editable() const { return editable_; }
    void setEditable(bool on);
    std::function<void(QChar &key)> onKeyPress;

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
    QPalette::ColorRole backgroundRole() const override { return QPalette::Base; }

private:
    std::size_t index(int col, int row) const;
    int cols_;
    int rows_;
    std::vector<QString> cells_;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    QColor fixedColor_ = QColor(192, 192, 192);
    int selCol_ = 1;
    int selRow_ = 1;
    bool pressed_ = false;
    bool editable_ = false;
    QMenu *popup_ = nullptr;
};

} // namespace tk
