#pragma once

#include "window/levels/levels_loader.h"

#include <QMainWindow>
#include <QTimer>
#include <optional>

class FolderWatch;
class LevelListModel;
class QLabel;
class QListView;
class Session;

// «Уровни игры»: every page of a folder (the open page's, or one chosen with «Папка…») with
// its level's picture, title, sizes, bug settings, the check's count and date, in natural
// order. Names, sizes and dates show at once; each page is read and drawn off the window's
// thread, those on screen first. The open page is marked, «*» while it has unsaved changes,
// and its row shows the text being edited, drawn again a moment after the typing rests. The
// list follows the folder on disk. Enter or a double click opens a page in the editor;
// «Новый уровень…» and «Копия уровня» make a page beside the one selected (else the open one).
// A view of the session alone; it goes when closed.
class LevelsWindow : public QMainWindow {
    Q_OBJECT

public:
    // How long the text rests before the open page's row is drawn again.
    static constexpr int kTextRestMs = 300;

    LevelsWindow(Session& session, QWidget* parent);
    ~LevelsWindow() override;

    // Lists folder: the open page's folder is listed until another is chosen.
    void showFolder(const QString& folder);
    [[nodiscard]] const QString& folder() const noexcept { return m_folder; }
    [[nodiscard]] LevelListModel& model() const { return *m_model; }
    [[nodiscard]] QListView& list() const { return *m_list; }

    // «Папка…», opening the selected page, «Новый уровень…», «Копия уровня».
    void chooseFolder();
    void openRow(int row);
    void newLevel(bool blank);

signals:
    // The folder's names, sizes and dates are in the list (after the folder changed, or it
    // changed on disk).
    void listShown();
    // Every page listed is read and drawn (or needs no reading).
    void allRead();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createList();
    void createActions();
    // The open page's mark, its «*», and its row drawn from the text being edited.
    void followOpenPage();
    void listAgain();
    void listed(quint64 request, const PageFolder& folder);
    void picturesRead(quint64 generation, const LevelsLoader::Pictures& pictures);
    void cardRead(quint64 generation, const QString& fileName, quint64 stamp, const PageCard& card);
    void readMore();
    void rowsShown();
    void pageNamed(const QString& path);
    // Marks the open page where it is in the folder listed.
    void markOpenPage();
    void drawOpenText();
    void openTextRead(quint64 request, const PageCard& card);
    void lookAtModified();
    void showStatus();
    [[nodiscard]] int selectedRow() const;
    // The page «Новый уровень…» and «Копия уровня» start from: the selected one, else the open.
    [[nodiscard]] QString sourcePage() const;

    Session& m_session;
    LevelsLoader* m_loader;
    LevelListModel* m_model;
    QListView* m_list;
    FolderWatch* m_watch;
    QLabel* m_folderLabel;
    QLabel* m_count;

    QString m_folder;
    QString m_folderProblem;    // why the folder cannot be read, as last listed
    quint64 m_generation = 0;   // of the folder listed: cards of another are dropped
    quint64 m_listRequests = 0; // listings asked for, so that an older one is never shown
    quint64 m_listShown = 0;    // the listing shown last
    bool m_listedOnce = false;  // the folder of this generation has been listed
    int m_reading = 0;          // cards of this generation being read
    bool m_allReadTold = false; // allRead() emitted since the last card was asked for
    std::optional<LevelsLoader::Pictures> m_pictures; // the folder's, once read
    QString m_selectAfterListing;                     // a page written here, selected once listed
    QString m_namedPage;                              // the open page's path, as last named

    QTimer m_textRest;     // the open page's text rests
    QTimer m_modifiedLook; // «*» looked at again
    QTimer m_statusLook;   // the status line's count brought up to date
    quint64 m_textRequests = 0;
    bool m_textBeingRead = false;
    bool m_textChangedMeanwhile = false;
};
