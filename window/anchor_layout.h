#pragma once

#include <QLayout>
#include <QList>
#include <QRect>
#include <QSize>

// Places each widget where the layout put it at the design size of its parent, then keeps
// the distances to the edges it is anchored to as the parent is resized: anchored to left
// and right it grows and shrinks in width, to the right only it moves with the right edge;
// likewise top and bottom. Nothing is ever given a negative size.
class AnchorLayout : public QLayout {
public:
    AnchorLayout(QWidget* parent, QSize designSize);
    ~AnchorLayout() override;

    void addAnchoredWidget(QWidget* widget, QRect designGeometry, Qt::Edges anchors);

    // A widget added without a geometry keeps its own, anchored to the top and left.
    void addItem(QLayoutItem* item) override;
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] int count() const override;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Anchored {
        QLayoutItem* item;
        QRect designGeometry;
        Qt::Edges anchors;
    };

    QSize m_designSize;
    QList<Anchored> m_items;
};
