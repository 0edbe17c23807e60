#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class GridDocument;
class LevelParametersDialog;
class QWidget;

// «Параметры уровня…» on the text area's document, which the editor's window and the map both
// offer: whether the text names a bug setting, looked at again a moment after the text stops
// changing, and the dialog that writes the settings' numbers.
class LevelParametersCommand : public QObject {
    Q_OBJECT

public:
    // The document's one command, made when first asked for; the document owns it.
    [[nodiscard]] static LevelParametersCommand& of(GridDocument& document);

    // Whether the text names «maxbugs=» or «Bugs.ReCreateAll(…)» outside its comments and
    // strings, as last looked at.
    [[nodiscard]] bool isAvailable() const noexcept { return m_available; }
    // Looks at the text now, rather than a moment after its last change.
    void lookNow();
    // Why the command is disabled.
    [[nodiscard]] static QString unavailableTip();

    // Opens the dialog over parent for the text as it is now; «Записать» writes the numbers
    // into the text as one undo step, over the settings' digits alone. None where the text
    // names neither setting.
    LevelParametersDialog* open(QWidget* parent);

signals:
    void availabilityChanged(bool available);
    // «Записать» wrote the numbers from the dialog over window; changes says what changed
    // («maxbugs: 20 → 30»), for window's status line.
    void written(QWidget* window, const QString& changes);

private:
    explicit LevelParametersCommand(GridDocument& document);
    void write(const LevelParametersDialog& dialog);

    GridDocument& m_document;
    // A burst of keys costs one look, once the text rests: a page of megabytes is not read
    // between two keys.
    QTimer m_pending;
    bool m_available = false;
};
