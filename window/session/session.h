#pragma once

#include "level/changes/level_codes.h"
#include "level/commands/outcome.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

class FieldSettings;
class GameInBrowser;
class GridDocument;
class LevelsWindow;
class PageActions;
class PagePictures;
class QTextDocument;
class QWidget;
class SessionCommands;

// Everything the editor's windows show of the open page, made once and shared by them all:
// the text area's one document (and the grid every view reads in it), the size settings,
// the open page (its file, format and the page as last read or written, which is also the
// base of «Изменения»), the game's pictures for that page, and the commands more than one
// window offers. A window is a view of the session: it reads it, edits through its document
// and triggers its commands; no window needs another to do so.
class Session : public QObject {
    Q_OBJECT

public:
    explicit Session(QObject* parent = nullptr);
    ~Session() override;

    [[nodiscard]] QTextDocument& textDocument() const { return *m_textDocument; }
    [[nodiscard]] GridDocument& document() const { return *m_document; }
    [[nodiscard]] FieldSettings& field() const { return *m_field; }
    [[nodiscard]] PageActions& page() const { return *m_page; }
    [[nodiscard]] PagePictures& pictures() const { return *m_pictures; }
    [[nodiscard]] SessionCommands& commands() const { return *m_commands; }
    // «Играть» (F5): the page in the browser's one tab, which reloads itself.
    [[nodiscard]] GameInBrowser& game() const { return *m_game; }

    // Whether a page file is open.
    [[nodiscard]] bool pageIsOpen() const;
    // The level of the page as the editor last read or wrote it, which «Изменения» compares
    // the grid with (a page without a level: an empty one); none while no page is open.
    [[nodiscard]] const std::optional<level::LevelCodes>& changesBase() const noexcept
    {
        return m_changesBase;
    }

    // What «Изменения» compares with from now on (what opening and saving a page give it).
    void setChangesBase(std::optional<level::LevelCodes> base);
    // «Сравнить» in «Версии страницы»: «Изменения» compare the text with level (against names
    // it: «с версией от …») until the page is next saved or read, and are shown on the map.
    void compareWith(level::LevelCodes level, const QString& against);
    // What the base of «Изменения» is, where it is not the page as last read or written.
    [[nodiscard]] const QString& changesAgainst() const noexcept { return m_changesAgainst; }

    // Windows show the session; the first added is the one dialogs open over when none of
    // them is active.
    void addView(QWidget& window);
    // The view the user works in: the active one, else the first.
    [[nodiscard]] QWidget* activeView() const;

    // The split, as «Разбить» runs it in any window: with a page open, the level the game
    // reads (an old one kept in a comment is no level to split). Its message goes over from.
    void split(QWidget* from);

    // Selects length characters of the text from offset in the text area (0: puts its
    // cursor there); bringUp brings the text area's window up to show them.
    void showInText(std::size_t offset, std::size_t length, bool bringUp = false);
    // Where the text area's cursor stands, as the text area tells it.
    [[nodiscard]] int textCursor() const noexcept { return m_textCursor; }
    void setTextCursor(int position);

signals:
    // The base of «Изменения» changed: a page was opened, saved, reread or closed, or a version
    // chosen to compare with.
    void changesBaseChanged();
    // «Изменения» are to be shown on the map (compareWith()), which opens for them.
    void changesShowRequested();
    // A page was opened or closed (pageIsOpen()).
    void pageOpenChanged(bool open);
    // What showInText() asks of the text area.
    void showInTextRequested(std::size_t offset, std::size_t length, bool bringUp);
    void textCursorChanged(int position);
    // A command run from view says what it did in passing (the map's status line shows it).
    void passingNote(QWidget* view, const QString& text);

private:
    void createCommands();
    void takeChangesBase(const QString& pageText);
    void pageNamed(const QString& path);
    // Ctrl+S, or Ctrl+Shift+S underAName; the game open in the browser is given the page saved.
    void save(bool underAName);
    void openVersions();
    void openLevelParameters();
    // «Уровни игры»: its one window, made when first asked for, over the first view.
    void openLevels();

    QTextDocument* m_textDocument;
    GridDocument* m_document;
    FieldSettings* m_field;
    PageActions* m_page;
    PagePictures* m_pictures;
    SessionCommands* m_commands;
    GameInBrowser* m_game;
    std::optional<level::LevelCodes> m_changesBase;
    QString m_changesAgainst;
    std::vector<QPointer<QWidget>> m_views;
    QPointer<LevelsWindow> m_levels;
    bool m_pageOpen = false;
    int m_textCursor = 0;
};
