#pragma once

#include "files/page_file.h"
#include "files/page_versions.h"
#include "files/page_watcher.h"
#include "level/commands/outcome.h"
#include "level/page_level/game_settings.h"
#include "page/page_sizes.h"
#include "window/dialogs/dialogs.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class FieldSettings;
class QTextDocument;
class QWidget;

// The game's page open in the session: opening, saving and closing it, its file's format,
// the page as last read or written, and watching it on disk. The text area's document holds
// the whole page, and the size settings take the page's poleLen and poleVs when it is opened;
// the windows show the rest from the signals. Questions and messages go to the window given
// by dialogParent, through window/dialogs/dialogs.h.
class PageActions : public QObject {
    Q_OBJECT

public:
    PageActions(QTextDocument& document, FieldSettings& field,
                std::function<QWidget*()> dialogParent, QObject* parent);

    // The open page's path; empty when no page is open.
    [[nodiscard]] QString path() const;
    // How the open page is written; none when no page is open.
    [[nodiscard]] std::optional<page::PageFormat> format() const;
    // Whether a save would write other than the page as opened or last saved: the text
    // differs from it, even once a grid in it is joined as the save joins it.
    [[nodiscard]] bool isModified() const;
    // Whether the open page cannot be written where it is (write_access.h), as last looked
    // at: when it was opened or saved.
    [[nodiscard]] bool isReadOnly() const noexcept { return m_readOnly; }

    // Keeps the pages as they were on disk before each save in folder from now on; with no
    // folder, none are kept.
    void keepVersionsIn(const QString& folder);
    // The open page's versions, the newest first; none without a page.
    [[nodiscard]] std::vector<PageVersions::Version> versions() const;
    // Puts version into the text area, decoded as a page is opened, as one undo step, and
    // the settings take its poleLen and poleVs; the page on disk changes at the next save.
    // Gives whether it was done; what stopped it is reported.
    bool restoreVersion(const PageVersions::Version& version);

    // Each gives whether it was done; nothing changes where it was not. Opening a page while
    // the text has unsaved changes asks about them first.
    bool openAsked();
    bool open(const QString& path);
    bool save();
    bool saveAs();
    // Asks about unsaved changes; false when the user chose to stay.
    [[nodiscard]] bool mayClose();
    // Leaves the page: the text stays, with no file, and is not asked about.
    void closePage();

    // The page was changed on disk by someone else: «Перечитать» puts it into the text
    // area (where the text has changes of its own, after asking what to do with them: see
    // resolveBothChanged), «Оставить» keeps the text and is not told of that change again.
    void reread();
    void keepText();

    // Puts text (UTF-8; CR LF, CR or LF breaks) into the text area as one undo step. Where it
    // assigns poleLen and poleVs within the settings' ranges the settings take them in that
    // same step, so that its undo and redo carry them, and the line under the settings says
    // where they came from. What opening a page, «Перечитать» and restoring a version of the
    // page do; the page on disk is not touched. Gives the document's raw text now.
    QString replaceTextTakingSizes(std::string_view text);

    // Whether gameText (the text as the game is to read it, its level joined) may be written
    // in place of the open page: where it lost the page's level or game settings, holds an array
    // the game cannot read or keeps less than half of the page's bytes, the user is asked first.
    // True without a page. F5 asks it before writing its copy, as «Сохранить» does.
    [[nodiscard]] bool mayWriteOverPage(std::u16string_view gameText);

signals:
    // The page as the editor last read or wrote it, as the document would hold it: at each
    // opening, «Перечитать» and save (the level joined as it was written).
    void pageOnDisk(const QString& text);
    // The page at path (none: empty) is open, as just opened or saved: at each opening,
    // save and close.
    void pageNamed(const QString& path);
    // Where the sizes the settings took came from («Размеры взяты из страницы…»); empty for
    // none.
    void sizesLine(const QString& line);
    // Whether the page on disk differs from what the editor last read or wrote, unanswered.
    void changedOnDisk(bool changed);
    // The text was replaced; its change starts at position.
    void textReplaced(int position);

private:
    enum class Resolution { Written, Merged, Reread, Kept };
    // The page on disk (opened) and the text both changed since the page was last read or
    // written: asks what each side changed, then «Объединить» (the three-way merge put into
    // the text as one undo step, written at the next save), «Перезаписать», «Перечитать» or
    // «Отмена».
    Resolution resolveBothChanged(PageFile::Opened opened);
    // Puts the merge of the text and the page on disk (opened) into the text; conflicts are
    // asked about first. The page on disk becomes the page as last read. False where the user
    // gave up at the conflicts.
    bool merge(PageFile::Opened opened);
    // Takes the page on disk as the page last read, without putting it into the text.
    void takeAsRead(PageFile::Opened& opened, QString documentText);
    // Saves over the open page, asking first where it cannot be written or was changed on
    // disk; askReadOnly false where the user chose the same file in «Сохранить как…».
    bool saveOver(bool askReadOnly);
    void show(PageFile::Opened opened);
    void report(const level::Message& message);
    [[nodiscard]] int ask(const Question& question);
    [[nodiscard]] bool writeTo(const QString& path);
    // What the file receives for rawText: the level joined where it is a grid. None where
    // the join refuses the grid, or the text would put the page at risk (overPage: it is
    // written over the open page), and the user chose not to save it as it is.
    [[nodiscard]] std::optional<QString> gameForm(const QString& rawText, bool overPage);
    // Asks first where text would be at risk (saveQuestion); true to write it.
    [[nodiscard]] bool mayWrite(std::u16string_view text,
                                const std::optional<level::Message>& refusedJoin, bool overPage);
    void watchPage();
    void pageTouched();
    void showSizesLine(const std::optional<page::SizesFromPage>& sizes);
    void keepVersion(const QString& path, QByteArrayView next);
    void tellVersionNotKept();

    QTextDocument& m_document;
    FieldSettings& m_field;
    std::function<QWidget*()> m_dialogParent;
    std::optional<PageFile> m_file;
    PageWatcher m_watcher;
    // The change on disk the user chose to keep their text over: not told of again.
    std::optional<PageFile::DiskState> m_keptOver;
    QString m_savedText; // the document's raw text as opened or last saved
    // Whether the page as last read or written holds its level (levelArrayStart).
    bool m_pageHasLevel = false;
    // The game's settings the page as last read or written holds (gameSettingsIn).
    level::GameSettings m_pageSettings;
    bool m_readOnly = false;
    // What the page holds, as the document would hold it: the text as opened, or as last
    // written (the grid joined). Equal to m_savedText where the text held no grid.
    QString m_pageText;
    PageVersions m_versions;
    // Why the last save kept no version, until the user is told; told once a session.
    std::optional<page::Failure> m_versionNotKept;
    bool m_versionFailureTold = false;
};
