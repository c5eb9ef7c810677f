#include "toolkit/controls.h"

#include <QAbstractItemView>
#include <QMouseEvent>

#include <algorithm>

namespace tk {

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

} // namespace tk
