#pragma once

#include "level/commands/outcome.h"
#include "window/open_save/page_actions.h"

#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class AnchorLayout;
class QAction;
class QKeySequence;
class QFrame;
class QLabel;
class MapWindow;
class QLineEdit;
class PageCaption;
class PageChangedBar;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class RecoveryBar;
class RecoverySession;
class Session;

// The editor's one window: the text area, the two size settings (field width and height)
// and its buttons: the seven commands, the map, and opening and saving the page. Each click reads
// the controls at that moment, runs its command through the level core, and either changes the text
// area or shows the one message the command gives. It is a view of its session, which holds the
// text area's document, the size settings and the open page that every window shows.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Keeps the text in recovery files in folder from now on, and offers back what earlier
    // sessions left there.
    void startRecovery(const QString& folder);

    [[nodiscard]] Session& session() { return *m_session; }
    // Opening, saving and closing the page shown in the text area.
    [[nodiscard]] PageActions& pageActions();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void Button1Click(); // blank level
    void Button2Click(); // split
    void Button3Click(); // join
    void Button4Click(); // image row
    void Button5Click(); // clear
    void Button6Click(); // cell codes text
    void Button7Click(); // help text
    void Button8Click(); // map window
    void Button9Click(); // open a page

private:
    using TextCommand = level::Outcome (*)(std::string_view text, int width, int height);

    void createControls();
    void placeOnScreen();
    QLabel* addLabel(AnchorLayout& layout, const QString& name, const QString& caption,
                     QRect geometry);
    void setTabOrderOfControls();
    [[nodiscard]] QAction* addCommand(const QString& caption, const QKeySequence& shortcut,
                                      void (TForm1::*handler)());
    void showSessionInControls();
    void runTextCommand(TextCommand command);
    void tell(const level::Message& message);
    // Whether the text area holds the open page: the commands then keep it whole.
    [[nodiscard]] bool pageIsOpen() const;
    // The cell codes or the help text: appended to the text, or beside the open page.
    void showReferenceText(QPushButton& button, void (*append)(std::string& text));
    // Shows text (UTF-8) in a reference window titled as button.
    void showReference(QPushButton& button, const std::string& text);
    // Selects length characters of the text area's document from offset, and scrolls to them;
    // bringUp brings the window up with the focus in the text area.
    void showInText(std::size_t offset, std::size_t length, bool bringUp = false);
    // Shows or hides the bar that says the page changed on disk.
    void showChangedOnDisk(bool changed);
    [[nodiscard]] int fieldWidth() const;
    [[nodiscard]] int fieldHeight() const;

    Session* m_session;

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
    QPushButton* Button10 = nullptr; // the session's «Сохранить»
    QLabel* PageSizesLabel = nullptr;
    QToolButton* PageMenuButton = nullptr; // the page's commands that have no button
    // Guarded: whoever else deletes the map window leaves no dangling pointer here.
    QPointer<MapWindow> m_mapWindow;
    RecoveryBar* m_recoveryBar = nullptr;
    PageChangedBar* m_pageChangedBar = nullptr;
    std::unique_ptr<PageCaption> m_caption;
    RecoverySession* m_recovery = nullptr;
};
