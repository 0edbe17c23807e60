#pragma once

#include "files/page_file.h"
#include "files/page_versions.h"
#include "files/page_watcher.h"
#include "level/commands/outcome.h"
#include "window/open_save/page_caption.h"
#include "window/open_save/page_dialogs.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

class FieldSettings;
class PageChangedBar;
class QLabel;
class QPlainTextEdit;
class QWidget;

// Opening, saving and closing the game's page in the editor window: the text area holds the
// whole page, the caption names the file and marks unsaved changes, and the size settings
// take the page's poleLen and poleVs when it is opened.
class PageActions : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QWidget* window;
        QPlainTextEdit* memo;
        FieldSettings* field;
        QLabel* sizesLabel;
        PageChangedBar* changedBar;
    };
    using Reporter = std::function<void(const level::Message& message)>;

    PageActions(const Controls& controls, Reporter report);

    void setQuestionPresenter(QuestionPresenter presenter);
    void setFileNamePresenter(FileNamePresenter presenter);

    // The open page's path; empty when no page is open.
    [[nodiscard]] QString path() const;
    // How the open page is written; none when no page is open.
    [[nodiscard]] std::optional<page::PageFormat> format() const;
    // Whether a save would write other than the page as opened or last saved: the text
    // differs from it, even once a grid in it is joined as the save joins it.
    [[nodiscard]] bool isModified() const;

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

private:
    void show(PageFile::Opened opened);
    [[nodiscard]] bool writeTo(const QString& path);
    // What the file receives for rawText: the level joined where it is a grid. None where
    // the join refuses the grid and the user chose not to save it as it is.
    [[nodiscard]] std::optional<QString> gameForm(const QString& rawText);
    void watchPage();
    void pageTouched();
    void hideChangedBar();
    void reread();
    void keepText();
    void takeSizes(std::string_view text);
    // Replaces the whole text with a page's text and the settings take its sizes.
    void putPageText(std::string_view text);
    void rememberSavedText(QString rawText);
    void keepVersion(const QString& path, QByteArrayView next);
    void tellVersionNotKept();

    Controls m_controls;
    Reporter m_report;
    QuestionPresenter m_ask;
    FileNamePresenter m_askFileName;
    std::optional<PageFile> m_file;
    PageWatcher m_watcher;
    // The change on disk the user chose to keep their text over: not told of again.
    std::optional<PageFile::DiskState> m_keptOver;
    QString m_savedText; // the document's raw text as opened or last saved
    // What the page holds, as the document would hold it: the text as opened, or as last
    // written (the grid joined). Equal to m_savedText where the text held no grid.
    QString m_pageText;
    PageVersions m_versions;
    // Why the last save kept no version, until the user is told; told once a session.
    std::optional<page::Failure> m_versionNotKept;
    bool m_versionFailureTold = false;
    PageCaption m_caption;
};
