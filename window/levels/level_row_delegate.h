#pragma once

#include <QSize>
#include <QStyledItemDelegate>

// Draws a row of «Уровни игры»: the level's picture on the left, its proportions kept, and
// beside it the file name and title, the size and bug settings, the check's count and the
// date. The open page has a bar on its left and says so; a page without a readable level is
// greyed, with its reason where the sizes would stand.
class LevelRowDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // The box every picture is drawn within, and the blank around it.
    static constexpr QSize kPictureBox{184, 120};
    static constexpr int kMargin = 6;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;
};
