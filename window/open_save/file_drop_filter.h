#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QWidget;

// Takes a drag that carries exactly one local file, dropped on the window or on the text area,
// before either sees it (the text area would take it as dropped text), and says which
// file was dropped once the drop is over. Any other drag goes on as before.
class FileDropFilter : public QObject {
    Q_OBJECT

public:
    FileDropFilter(QWidget& window, QPlainTextEdit& textArea);

signals:
    // Sent after the drop has ended: what it leads to may ask a question in a modal box.
    void fileDropped(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
