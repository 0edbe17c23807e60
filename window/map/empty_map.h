#pragma once

#include <QObject>
#include <QString>

class GridDocument;
class QPainter;
class QPushButton;
class QRect;
class QWidget;

// What the map shows while the text holds no grid: a line that says so and, below it, «Разбить»
// where the text holds an array to split (with a page open, one outside the page's comments,
// the one the split takes).
class EmptyMap : public QObject {
    Q_OBJECT

public:
    // The button stands on viewport.
    EmptyMap(GridDocument& document, QWidget& viewport);

    // The line the map shows, and says to a screen reader.
    [[nodiscard]] static QString message();

    void setPageOpen(bool open);
    // Shows or hides «Разбить» for the text as it is now, in the middle of the viewport.
    void update();
    // Draws the empty map over area.
    void paint(QPainter& painter, const QRect& area) const;

signals:
    // «Разбить» was pressed.
    void splitRequested();

private:
    [[nodiscard]] bool textHoldsArray() const;

    GridDocument& m_document;
    QWidget& m_viewport;
    QPushButton* m_splitButton;
    bool m_pageOpen = false;
};
