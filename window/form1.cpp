#include "window/form1.h"

#include "files/text_bridge.h"
#include "level/commands/blank_level.h"
#include "level/commands/image_row.h"
#include "level/commands/join.h"
#include "level/commands/reference_texts.h"
#include "level/page_level/blank_in_page.h"
#include "level/page_level/ins1_in_page.h"
#include "page/field_sizes.h"
#include "window/anchor_layout.h"
#include "window/design_scale.h"
#include "window/dialogs/dialogs.h"
#include "window/document/grid_document.h"
#include "window/document/memo_text.h"
#include "window/document/undo_keys.h"
#include "window/field_settings.h"
#include "window/map/map_window.h"
#include "window/open_save/file_drop_filter.h"
#include "window/open_save/page_actions.h"
#include "window/open_save/page_caption.h"
#include "window/open_save/page_changed_bar.h"
#include "window/play/game_in_browser.h"
#include "window/play/game_status_label.h"
#include "window/page_sizes_line.h"
#include "window/passing_note.h"
#include "window/recovery/recovery_bar.h"
#include "window/recovery/recovery_session.h"
#include "window/reference_window.h"
#include "window/session/session.h"
#include "window/session/session_commands.h"
#include "window/side_button.h"
#include "window/size_setting.h"
#include "window/text_area/cell_view.h"
#include "window/text_area/memo_edit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <span>
#include <utility>

namespace {

constexpr Qt::Edges kTopRight = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kBottomRight = Qt::BottomEdge | Qt::RightEdge;
constexpr Qt::Edges kAllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

// The window's client area in the layout, at 120 pixels per inch.
constexpr int kClientWidth = 1292;
constexpr int kClientHeight = 635;

// Font heights of the layout, in pixels at 120 per inch.
constexpr int kWindowFontHeight = 13;
constexpr int kMemoFontHeight = 13;

// The named font where the system has it, else the system's font of that kind, at the
// height of the layout.
QFont fontOrSystemFont(const QString& family, QFontDatabase::SystemFont fallback, int height)
{
    QFont font =
        QFontDatabase::hasFamily(family) ? QFont(family) : QFontDatabase::systemFont(fallback);
    font.setPointSizeF(design::pointSize(height));
    return font;
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), m_session(new Session(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Редактор уровней для игры Кримбы"));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    setFont(fontOrSystemFont(QStringLiteral("MS Sans Serif"), QFontDatabase::GeneralFont,
                             kWindowFontHeight));
    createControls();
    // Cells line up in columns only in a fixed-width font.
    Memo1->setFont(fontOrSystemFont(QStringLiteral("Lucida Console"), QFontDatabase::FixedFont,
                                    kMemoFontHeight));
    setTabOrderOfControls();
    // The focus starts in the width box, and may rest on a button: the undo keys there undo
    // the text as the text area's do.
    for (QSpinBox* setting : {UpDown1, UpDown2}) {
        sendUndoKeysTo(*Memo1, *setting);
    }
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        sendUndoKeysTo(*Memo1, *button);
    }
    showSessionInControls();

    resize(design::size(kClientWidth, kClientHeight));
    placeOnScreen();
}

void TForm1::showSessionInControls()
{
    m_session->addView(*this);
    bindSizeSettings(m_session->field(), *UpDown1, *UpDown2);
    // A half-typed size never takes effect, and the boxes say so, whichever window runs a
    // command of the session.
    connect(&m_session->commands(), &SessionCommands::aboutToRun, this, [this] {
        showLastValidValue(*UpDown1);
        showLastValidValue(*UpDown2);
    });

    PageActions& page = m_session->page();
    m_caption = std::make_unique<PageCaption>(*this, m_session->textDocument(),
                                              [&page] { return page.isModified(); });
    connect(&page, &PageActions::pageNamed, this,
            [this, &page](const QString& path) { m_caption->showSaved(path, page.isReadOnly()); });
    // The save joins a grid at the settings' sizes: whether it would write the page again
    // depends on them too.
    connect(&m_session->field(), &FieldSettings::changed, this, [this] { m_caption->lookAgain(); });
    auto* sizesLine =
        new PageSizesLine(*PageSizesLabel, m_session->document(), m_session->field(), this);
    connect(&page, &PageActions::sizesLine, sizesLine, &PageSizesLine::taken);
    connect(&page, &PageActions::changedOnDisk, this, &TForm1::showChangedOnDisk);
    connect(m_pageChangedBar, &PageChangedBar::rereadClicked, &page, &PageActions::reread);
    connect(m_pageChangedBar, &PageChangedBar::keepClicked, &page, &PageActions::keepText);
    connect(&page, &PageActions::textReplaced, this,
            [this](int position) { memo::showChange(*Memo1, position, position); });
    connect(m_session, &Session::showInTextRequested, this, &TForm1::showInText);
    connect(m_session, &Session::changesShowRequested, this, [this] {
        Button8Click();
        m_mapWindow->showChanges();
    });
    // The window has no status line: what a command did shows for a moment above the page's
    // menu, where those commands are.
    auto* note = new PassingNote(*PageMenuButton);
    connect(m_session, &Session::passingNote, note,
            [this, note](QWidget* view, const QString& text) {
                if (view == this) {
                    note->say(text);
                }
            });
    connect(Memo1, &QPlainTextEdit::cursorPositionChanged, m_session,
            [this] { m_session->setTextCursor(Memo1->textCursor().position()); });
    // A page file dropped on the window or the text area is opened.
    connect(new FileDropFilter(*this, *Memo1), &FileDropFilter::fileDropped, &page,
            &PageActions::open);
}

PageActions& TForm1::pageActions()
{
    return m_session->page();
}

void TForm1::showChangedOnDisk(bool changed)
{
    if (!changed) {
        // Where the bar goes away under the user's click, they carry on in the text area.
        const QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && m_pageChangedBar->isAncestorOf(focus)) {
            Memo1->setFocus();
        }
    }
    m_pageChangedBar->setVisible(changed);
}

void TForm1::placeOnScreen()
{
    // Where the layout put it, moved up and left as far as needed to fit on the screen.
    const QRect available = screen()->availableGeometry();
    const QPoint designed(design::scaled(409), design::scaled(145));
    move(std::max(available.left(), std::min(designed.x(), available.right() + 1 - width())),
         std::max(available.top(), std::min(designed.y(), available.bottom() + 1 - height())));
}

void TForm1::startRecovery(const QString& folder)
{
    delete m_recovery;
    m_recovery = new RecoverySession(folder, *Memo1, *m_recoveryBar, m_session->page(),
                                     m_session->field(), this);
}

TForm1::~TForm1()
{
    // The map reads the text area's document to its last moment: it goes before the text
    // area, and the text area before the session that holds its document, which QObject
    // would delete first as the older child.
    delete m_mapWindow;
    delete m_recovery;
    delete Panel1;
    m_caption.reset();
    delete m_session;
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (!m_session->page().mayClose()) {
        event->ignore();
        return;
    }
    if (m_recovery) {
        // With a page open, its text is now saved or given up («Не сохранять»): nothing is
        // left to offer back. Without one, the text would be lost, and is kept.
        if (!m_session->pageIsOpen()) {
            m_recovery->keepNow();
        } else {
            m_recovery->forgetNow();
        }
    }
    m_session->game().stop();
    QWidget::closeEvent(event);
}

void TForm1::createControls()
{
    auto* layout = new AnchorLayout(this, design::size(kClientWidth, kClientHeight));

    Label2 =
        addLabel(*layout, QStringLiteral("Label2"), QStringLiteral("Размеры поля ширина/высота"),
                 design::rect(1059, 16, 196, 16));

    // Each size setting covers both its text box and its arrows.
    UpDown1 = createSizeSetting(this, {.upDownName = QStringLiteral("UpDown1"),
                                       .editName = QStringLiteral("Edit1"),
                                       .accessibleName = QStringLiteral("Ширина поля"),
                                       .minimum = page::kSettingRanges.width.minimum,
                                       .maximum = page::kSettingRanges.width.maximum,
                                       .initial = 113});
    Edit1 = UpDown1->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    layout->addAnchoredWidget(UpDown1, design::rect(1051, 40, 73 + 20, 24), kTopRight);

    Label1 = addLabel(*layout, QStringLiteral("Label1"), QStringLiteral("X"),
                      design::rect(1163, 48, 8, 16));

    UpDown2 = createSizeSetting(this, {.upDownName = QStringLiteral("UpDown2"),
                                       .editName = QStringLiteral("Edit2"),
                                       .accessibleName = QStringLiteral("Высота поля"),
                                       .minimum = page::kSettingRanges.height.minimum,
                                       .maximum = page::kSettingRanges.height.maximum,
                                       .initial = 54});
    Edit2 = UpDown2->findChild<QLineEdit*>(QStringLiteral("Edit2"));
    layout->addAnchoredWidget(UpDown2, design::rect(1187, 40, 73 + 20, 24), kTopRight);

    // Says where the sizes came from, once a page has set them.
    PageSizesLabel = addLabel(*layout, QStringLiteral("PageSizesLabel"), QString(),
                              design::rect(1051, 70, 233, 18));

    // The window's commands, in the order their buttons are made. A button and a shortcut
    // trigger the same action, so they cannot come to do different things.
    struct Command {
        QPushButton** button; // nullptr where the command has no button
        QString name;
        QString caption;
        QKeySequence shortcut;
        QString hint;
        QRect geometry;
        Qt::Edges anchors;
        void (TForm1::*handler)(); // none for the session's action
        // The session's action the command is, for a command every window offers.
        QAction* shared = nullptr;
    };
    const QKeySequence noKey;
    const QKeySequence openKey(Qt::CTRL | Qt::Key_O);
    const QKeySequence saveKey(Qt::CTRL | Qt::Key_S);
    const QKeySequence saveAsKey(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    const auto keyText = [](const QKeySequence& key) {
        return key.toString(QKeySequence::NativeText);
    };
    const SessionCommands& shared = m_session->commands();
    const Command commands[] = {
        {&Button1, QStringLiteral("Button1"), QStringLiteral("Сгенерировать пустой"), noKey,
         QStringLiteral("Сгенерирует новый пустой уровень заданых размеров"),
         design::rect(1051, 96, 233, 33), kTopRight, &TForm1::Button1Click},
        {&Button2, QStringLiteral("Button2"), QStringLiteral("Разбить"), noKey,
         QStringLiteral("Переформирует массив уровня в строки для удобства редактирования"),
         design::rect(1051, 144, 105, 33), kTopRight, &TForm1::Button2Click},
        {&Button3, QStringLiteral("Button3"), QStringLiteral("Склеить"), noKey,
         QStringLiteral("Склеит массив игрого поля в одну строку для размещения в игре"),
         design::rect(1179, 144, 105, 33), kTopRight, &TForm1::Button3Click},
        {&Button9, QStringLiteral("Button9"), QStringLiteral("Открыть…"), openKey,
         QStringLiteral("Откроет страницу игры (%1)").arg(keyText(openKey)),
         design::rect(1051, 192, 105, 33), kTopRight, &TForm1::Button9Click},
        {&Button10, QStringLiteral("Button10"), QStringLiteral("Сохранить"), saveKey,
         QStringLiteral("Сохранит страницу игры (%1; под другим именем %2)")
             .arg(keyText(saveKey), keyText(saveAsKey)),
         design::rect(1179, 192, 105, 33), kTopRight, nullptr,
         &shared.action(SessionCommand::Save)},
        // The buttons above come before the text area among the window's children.
        {&Button4, QStringLiteral("Button4"), QStringLiteral("Сгенерировать теги img"), noKey,
         QStringLiteral("Создаст строку тегов img заданного рамера ширины игрового поля "),
         design::rect(1056, 256, 225, 33), kTopRight, &TForm1::Button4Click},
        {&Button8, QStringLiteral("Button8"), QStringLiteral("Карта"),
         QKeySequence(Qt::CTRL | Qt::Key_M),
         QStringLiteral("Показать уровень картинкой и рисовать на нём"),
         design::rect(1056, 304, 225, 33), kTopRight, &TForm1::Button8Click},
        {&Button5, QStringLiteral("Button5"), QStringLiteral("Очистить"), noKey, QString(),
         design::rect(1192, 592, 89, 25), kBottomRight, &TForm1::Button5Click},
        {&Button6, QStringLiteral("Button6"), QStringLiteral("Миниподсказки"), noKey,
         QStringLiteral("Выведет текст с описанием, какие числа что озанчают на поле"),
         design::rect(1136, 440, 147, 33), kBottomRight, &TForm1::Button6Click},
        {&Button7, QStringLiteral("Button7"), QStringLiteral("Помощь"), noKey, QString(),
         design::rect(1048, 440, 75, 33), kBottomRight, &TForm1::Button7Click},
    };
    constexpr std::size_t kCommandsAboveText = 5;
    const auto addCommandOf = [&](const Command& command) {
        QAction* action = command.shared;
        if (action == nullptr) {
            action = addCommand(command.caption, command.shortcut, command.handler);
            action->setObjectName(command.name + QStringLiteral("Action"));
        }
        QPushButton* button = createSideButton(this, command.name, action->text());
        *command.button = button;
        button->setToolTip(command.hint);
        layout->addAnchoredWidget(button, command.geometry, command.anchors);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
    };
    // The commands every window offers: their keys act here too.
    for (const SessionCommand command :
         {SessionCommand::Save, SessionCommand::SaveAs, SessionCommand::Play,
          SessionCommand::Versions, SessionCommand::LevelParameters, SessionCommand::Levels}) {
        addAction(&shared.action(command));
    }
    for (const Command& command : std::span(commands).first(kCommandsAboveText)) {
        addCommandOf(command);
    }

    // The panel only frames the text area, which fills it.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::NoFrame);
    layout->addAnchoredWidget(Panel1, design::rect(8, 8, 1027, 617), kAllEdges);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);

    Memo1 = new MemoEdit(Panel1);
    // The text area shows the session's document, which every window reads.
    Memo1->setDocument(&m_session->textDocument());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setAccessibleName(QStringLiteral("Текст уровня"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control, as in the rest of the window.
    Memo1->setTabChangesFocus(true);
    panelLayout->addWidget(Memo1);
    showCellKinds(Memo1);

    for (const Command& command : std::span(commands).subspan(kCommandsAboveText)) {
        addCommandOf(command);
    }

    m_recoveryBar = new RecoveryBar(this);
    layout->addAnchoredWidget(m_recoveryBar, design::rect(1048, 344, 236, 88), kTopRight);

    // When the game in the browser was last updated, on two lines under the help buttons. The
    // bar below, made after it and opaque, comes over it while it asks about the page.
    QLabel* gameStatus = makeGameStatusLabel(m_session->game(), this);
    gameStatus->setWordWrap(true);
    layout->addAnchoredWidget(gameStatus, design::rect(1048, 484, 236, 40), kBottomRight);

    // In the free space between the help buttons and «Очистить».
    m_pageChangedBar = new PageChangedBar(this);
    m_pageChangedBar->setBackgroundRole(QPalette::Button);
    m_pageChangedBar->setAutoFillBackground(true);
    layout->addAnchoredWidget(m_pageChangedBar, design::rect(1048, 484, 236, 64), kBottomRight);

    // The page's commands that have no button of their own, in the free space between that
    // bar and «Очистить».
    PageMenuButton = new QToolButton(this);
    PageMenuButton->setObjectName(QStringLiteral("PageMenuButton"));
    PageMenuButton->setText(QStringLiteral("Страница ▾"));
    PageMenuButton->setAccessibleName(QStringLiteral("Страница"));
    // The caption's own arrow says that a menu opens; the style's small one in the corner
    // would say it twice.
    PageMenuButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    PageMenuButton->setToolTip(
        QStringLiteral("Сохранить как, версии страницы, играть, параметры уровня, уровни игры"));
    PageMenuButton->setCursor(Qt::PointingHandCursor);
    PageMenuButton->setPopupMode(QToolButton::InstantPopup);
    // Out of the described tab order, and a click leaves the focus where the user works, as
    // a toolbar's button does; Ctrl+Shift+S and F5 reach two of its commands from the keys.
    PageMenuButton->setFocusPolicy(Qt::NoFocus);
    auto* menu = new QMenu(PageMenuButton);
    menu->setObjectName(QStringLiteral("PageMenu"));
    // A disabled command says what to do first.
    menu->setToolTipsVisible(true);
    menu->addActions({&shared.action(SessionCommand::SaveAs),
                      &shared.action(SessionCommand::Versions),
                      &shared.action(SessionCommand::Play)});
    menu->addAction(&shared.action(SessionCommand::ReloadOnSave));
    menu->addSeparator();
    menu->addAction(&shared.action(SessionCommand::LevelParameters));
    menu->addSeparator();
    menu->addAction(&shared.action(SessionCommand::Levels));
    PageMenuButton->setMenu(menu);
    layout->addAnchoredWidget(PageMenuButton, design::rect(1048, 556, 236, 28), kBottomRight);
}

QLabel* TForm1::addLabel(AnchorLayout& layout, const QString& name, const QString& caption,
                         QRect geometry)
{
    auto* label = new QLabel(caption, this);
    label->setObjectName(name);
    // A label is as wide as its caption at least, whatever the font: it grows to the right.
    geometry.setWidth(std::max(geometry.width(), label->sizeHint().width()));
    layout.addAnchoredWidget(label, geometry, kTopRight);
    return label;
}

void TForm1::setTabOrderOfControls()
{
    QWidget* const order[] = {UpDown1, UpDown2, Button1, Button2, Button3, Button9, Button10,
                              Memo1,   Button4, Button8, Button5, Button6, Button7};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

QAction* TForm1::addCommand(const QString& caption, const QKeySequence& shortcut,
                            void (TForm1::*handler)())
{
    auto* action = new QAction(caption, this);
    action->setShortcut(shortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, handler] {
        // A half-typed size never takes effect, and the boxes say so.
        showLastValidValue(*UpDown1);
        showLastValidValue(*UpDown2);
        (this->*handler)();
    });
    return action;
}

int TForm1::fieldWidth() const
{
    return UpDown1->value();
}

int TForm1::fieldHeight() const
{
    return UpDown2->value();
}

void TForm1::tell(const level::Message& message)
{
    dialogs::tell(this, message);
}

void TForm1::runTextCommand(TextCommand command)
{
    const level::Outcome outcome = command(memo::wholeText(*Memo1), fieldWidth(), fieldHeight());
    if (outcome.isChanged()) {
        memo::replaceWholeText(*Memo1, outcome.text());
    } else {
        tell(outcome.message());
    }
}

bool TForm1::pageIsOpen() const
{
    return m_session->pageIsOpen();
}

void TForm1::showReference(QPushButton& button, const std::string& text)
{
    ReferenceWindow::show(*this, button.text(), fromUtf8(text), Memo1->font());
}

void TForm1::showInText(std::size_t offset, std::size_t length, bool bringUp)
{
    memo::select(*Memo1, offset, length);
    if (bringUp) {
        raise();
        activateWindow();
        Memo1->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::Button1Click()
{
    if (!pageIsOpen()) {
        memo::replaceWholeText(*Memo1, level::blankLevel(fieldWidth(), fieldHeight()));
        return;
    }
    // The page stays: only its level becomes the blank one, and its sizes follow.
    GridDocument& document = m_session->document();
    const auto blank = level::blankLevelInPage(document.text(), fieldWidth(), fieldHeight());
    if (const auto* message = std::get_if<level::Message>(&blank)) {
        tell(*message);
        return;
    }
    document.rewriteField(std::get<level::PageSizeEdits>(blank).edits,
                          SizesChange{&m_session->field(), {fieldWidth(), fieldHeight()}});
    const level::LocatedGrid& grid = document.grid();
    if (!grid.empty()) {
        showInText(level::textOffset(grid, {0, 0}), 0);
    }
}

void TForm1::Button2Click()
{
    m_session->split(this);
}

void TForm1::Button3Click()
{
    runTextCommand(level::joinLevel);
}

void TForm1::Button4Click()
{
    const int width = fieldWidth();
    if (!pageIsOpen()) {
        memo::appendToText(*Memo1,
                           [width](std::string& text) { level::appendImageRow(text, width); });
        return;
    }
    // The page's own ins1() is rewritten where the command wrote it; any other is the user's
    // to replace, with the function shown beside the page.
    GridDocument& document = m_session->document();
    const level::Ins1InPage row = level::imageRowInPage(document.text(), width);
    if (row.form != level::Ins1Form::ImageRow) {
        showReference(*Button4, row.byHand);
        return;
    }
    if (row.edit.before != row.edit.after) {
        document.apply({row.edit});
    }
    showInText(row.edit.offset, row.edit.after.size());
}

void TForm1::Button5Click()
{
    memo::empty(*Memo1);
}

void TForm1::Button6Click()
{
    showReferenceText(*Button6, level::appendCellCodesText);
}

void TForm1::Button7Click()
{
    showReferenceText(*Button7, level::appendHelpText);
}

void TForm1::showReferenceText(QPushButton& button, void (*append)(std::string& text))
{
    if (!pageIsOpen()) {
        memo::appendToText(*Memo1, append);
        return;
    }
    // Read beside the page, not written into it.
    std::string text;
    append(text);
    showReference(button, text);
}

void TForm1::Button9Click()
{
    m_session->page().openAsked();
}

void TForm1::Button8Click()
{
    if (m_mapWindow == nullptr) {
        m_mapWindow = new MapWindow(*m_session, this);
    }
    m_mapWindow->show();
    m_mapWindow->raise();
    m_mapWindow->activateWindow();
}
