#pragma once

#include "level/changes/level_codes.h"
#include "level/commands/outcome.h"
#include "window/message_box.h"
#include "window/open_save/page_actions.h"

#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class AnchorLayout;
class FieldSettings;
class QAction;
class QKeySequence;
class QFrame;
class QLabel;
class MapWindow;
class QLineEdit;
class PageChangedBar;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class RecoveryBar;
class RecoverySession;

// The editor's one window: the text area, the two size settings (field width and height)
// and its buttons: the seven commands, the map, and opening and saving the page. Each click reads
// the controls at that moment, runs its command through the level core, and either changes the text
// area or shows the one message the command gives.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Where failed commands report their message; the real message box unless replaced.
    void setMessagePresenter(MessagePresenter presenter);

    // Keeps the text in recovery files in folder from now on, and offers back what earlier
    // sessions left there.
    void startRecovery(const QString& folder);

    // Opening, saving and closing the page shown in the text area.
    [[nodiscard]] PageActions& pageActions() { return *m_page; }

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void Button1Click();         // blank level
    void Button2Click();         // split
    void Button3Click();         // join
    void Button4Click();         // image row
    void Button5Click();         // clear
    void Button6Click();         // cell codes text
    void Button7Click();         // help text
    void Button8Click();         // map window
    void Button9Click();         // open a page
    void Button10Click();        // save the page
    void saveAsClick();          // save the page under another name
    void versionsClick();        // the page's versions
    void levelParametersClick(); // «Параметры уровня…»

private:
    using TextCommand = level::Outcome (*)(std::string_view text, int width, int height);

    void createControls();
    void placeOnScreen();
    QLabel* addLabel(AnchorLayout& layout, const QString& name, const QString& caption,
                     QRect geometry);
    void setTabOrderOfControls();
    [[nodiscard]] QAction* addCommand(const QString& caption, const QKeySequence& shortcut,
                                      void (TForm1::*handler)());
    void runTextCommand(TextCommand command);
    // Whether the text area holds the open page: the commands then keep it whole.
    [[nodiscard]] bool pageIsOpen() const;
    // The cell codes or the help text: appended to the text, or beside the open page.
    void showReferenceText(QPushButton& button, void (*append)(std::string& text));
    // Shows text (UTF-8) in a reference window titled as button.
    void showReference(QPushButton& button, const std::string& text);
    // Selects length characters of the text area's document from offset, and scrolls to them.
    void showInText(std::size_t offset, std::size_t length);
    // F5: a copy of the page with its level as the game reads it, in the browser.
    void playPage();
    // The commands of the open page, in this window and the map: enabled only with a page.
    void showPageCommandsEnabled();
    // The level of the page as last read or written (pageText), which the map's «Изменения»
    // compares the grid with.
    void takeChangesBase(const QString& pageText);
    // «Параметры уровня…» enabled where the text names a bug setting.
    void showLevelParametersEnabled(bool available);
    [[nodiscard]] int fieldWidth() const;
    [[nodiscard]] int fieldHeight() const;

    MessagePresenter m_presentMessage;

    QLabel* Label2 = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
    QSpinBox* UpDown2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QFrame* Panel1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;
    QPushButton* Button9 = nullptr;
    QPushButton* Button10 = nullptr;
    QLabel* PageSizesLabel = nullptr;
    QToolButton* PageMenuButton = nullptr; // the page's commands that have no button
    FieldSettings* m_field = nullptr;      // what UpDown1 and UpDown2 hold
    PageActions* m_page = nullptr;
    // Guarded: whoever else deletes the map window leaves no dangling pointer here.
    QPointer<MapWindow> m_mapWindow;
    RecoveryBar* m_recoveryBar = nullptr;
    PageChangedBar* m_pageChangedBar = nullptr;
    // The actions the map window shares: F5, Ctrl+S and Ctrl+Shift+S.
    QAction* m_playAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_versionsAction = nullptr;
    QAction* m_levelParametersAction = nullptr;
    // None while no page is open.
    std::optional<level::LevelCodes> m_changesBase;
    RecoverySession* m_recovery = nullptr;
};
