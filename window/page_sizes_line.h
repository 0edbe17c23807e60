#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class FieldSettings;
class GridDocument;
class QLabel;

// The line under the size settings, «Размеры взяты из страницы: 80 x 40»: where the sizes the
// settings hold came from. It follows the page. While the page's poleLen and poleVs are the
// settings' — a resize on the map changes both in one step — it names them as they are now;
// where the page no longer sets them, or sets others than the settings hold, it goes, and
// comes back with them (an undo). Looked at a moment after the text or the settings change,
// so that a page of megabytes is not read between two keys.
class PageSizesLine : public QObject {
    Q_OBJECT

public:
    PageSizesLine(QLabel& label, GridDocument& document, FieldSettings& field, QObject* parent);

    // The settings took the sizes a page sets, and line says so (PageActions::sizesLine); empty:
    // they came from no page, and the line goes.
    void taken(const QString& line);

private:
    void lookAgain();
    void show(const QString& line);

    QLabel& m_label;
    GridDocument& m_document;
    FieldSettings& m_field;
    bool m_fromPage = false;
    QTimer m_pending;
};
