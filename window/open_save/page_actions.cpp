#include "window/open_save/page_actions.h"

#include "files/text_bridge.h"
#include "level/page_level/save_join.h"
#include "page/page_messages.h"
#include "page/page_sizes.h"
#include "window/document/memo_text.h"
#include "window/open_save/page_changed_bar.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextDocument>
#include <QUrl>

namespace {

// A new page is written as UTF-8, which holds any text, with the game's CR LF.
constexpr page::PageFormat kNewPageFormat{
    .encoding = page::Encoding::Utf8, .byteOrderMark = false, .lineBreak = page::LineBreak::CrLf};

level::Message error(const std::string& text)
{
    return {level::MessageKind::Error, text};
}

// The one local file a drag carries, if it carries exactly that.
QString droppedFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 ||
        !data->urls().first().isLocalFile()) {
        return {};
    }
    return data->urls().first().toLocalFile();
}

// Shows text whole in the label's width, in a smaller font where the window's is too wide.
void showWhole(QLabel& label, const QString& text)
{
    constexpr qreal kSmallestPoints = 6.0;
    QFont font = label.parentWidget()->font();
    while (QFontMetrics(font).horizontalAdvance(text) > label.width() &&
           font.pointSizeF() > kSmallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
    }
    label.setFont(font);
    label.setText(text);
    label.setToolTip(text);
}

page::SizeRange rangeOf(const QSpinBox& setting)
{
    return {setting.minimum(), setting.maximum()};
}

} // namespace

PageActions::PageActions(const Controls& controls, Reporter report)
    : QObject(controls.window), m_controls(controls), m_report(std::move(report)),
      m_ask(showQuestionBox), m_askFileName(showFileDialog),
      m_baseTitle(controls.window->windowTitle())
{
    m_captionUpdate.setSingleShot(true);
    m_captionUpdate.setInterval(0);
    connect(&m_captionUpdate, &QTimer::timeout, this, [this] { showCaption(isModified()); });
    connect(m_controls.memo->document(), &QTextDocument::contentsChanged, &m_captionUpdate,
            qOverload<>(&QTimer::start));

    m_controls.window->setAcceptDrops(true);
    m_controls.window->installEventFilter(this);
    // The text area takes dropped text itself; a dropped file is taken here first.
    m_controls.memo->viewport()->installEventFilter(this);

    connect(&m_watcher, &PageWatcher::touched, this, &PageActions::pageTouched);
    connect(m_controls.changedBar, &PageChangedBar::rereadClicked, this, &PageActions::reread);
    connect(m_controls.changedBar, &PageChangedBar::keepClicked, this, &PageActions::keepText);
}

void PageActions::setQuestionPresenter(QuestionPresenter presenter)
{
    m_ask = std::move(presenter);
}

void PageActions::setFileNamePresenter(FileNamePresenter presenter)
{
    m_askFileName = std::move(presenter);
}

QString PageActions::path() const
{
    return m_file ? m_file->path() : QString();
}

std::optional<page::PageFormat> PageActions::format() const
{
    return m_file ? std::optional(m_file->format()) : std::nullopt;
}

bool PageActions::isModified() const
{
    if (!m_file) {
        return false;
    }
    const QTextDocument& document = *m_controls.memo->document();
    // The length tells most edits apart without reading a long text.
    return document.characterCount() != m_savedText.size() + 1 ||
           document.toRawText() != m_savedText;
}

bool PageActions::openAsked()
{
    const QString chosen = m_askFileName(m_controls.window, FileDialogKind::Open, path());
    return !chosen.isEmpty() && open(chosen);
}

bool PageActions::open(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A file that cannot be opened is said at once: it cannot replace the text anyway.
    auto opened = PageFile::open(absolute);
    if (const auto* failed = std::get_if<page::Failure>(&opened)) {
        m_report(error(failed->message));
        return false;
    }
    if (isModified()) {
        if (!mayClose()) {
            return false;
        }
        // The answer may have saved this very file: what is shown is the file as it is now.
        opened = PageFile::open(absolute);
        if (const auto* failed = std::get_if<page::Failure>(&opened)) {
            m_report(error(failed->message));
            return false;
        }
    }
    show(std::get<PageFile::Opened>(std::move(opened)));
    return true;
}

void PageActions::show(PageFile::Opened opened)
{
    auto& [file, page] = opened;
    QString shown = memo::replaceWholeText(*m_controls.memo, page.text);
    m_file = std::move(file);
    rememberSavedText(std::move(shown));
    takeSizes(page.text);
    watchPage();
    if (!page.faults.empty()) {
        m_report({level::MessageKind::Warning,
                  page::messages::notByteForByte(page.faults, m_file->format().lineBreak)});
    }
}

void PageActions::closePage()
{
    m_file.reset();
    m_savedText.clear();
    showCaption(false);
    watchPage();
}

void PageActions::watchPage()
{
    m_keptOver.reset();
    m_controls.changedBar->hide();
    m_watcher.watch(m_file ? m_file->path() : QString());
}

void PageActions::pageTouched()
{
    if (!m_file) {
        return;
    }
    // A file gone for a moment, as in an atomic replace, is looked at when it is back.
    const auto now = m_file->stateOnDisk();
    if (!now) {
        return;
    }
    if (m_file->isAsLastKnown(*now)) {
        m_controls.changedBar->hide();
    } else if (now != m_keptOver) {
        m_controls.changedBar->show();
    }
}

void PageActions::hideChangedBar()
{
    // Where the bar goes away under the user's click, they carry on in the text area.
    const QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && m_controls.changedBar->isAncestorOf(focus)) {
        m_controls.memo->setFocus();
    }
    m_controls.changedBar->hide();
}

void PageActions::reread()
{
    hideChangedBar();
    if (!m_file) {
        return;
    }
    auto opened = PageFile::open(m_file->path());
    if (const auto* failed = std::get_if<page::Failure>(&opened)) {
        m_report(error(failed->message));
        return;
    }
    show(std::get<PageFile::Opened>(std::move(opened)));
}

void PageActions::keepText()
{
    hideChangedBar();
    if (m_file) {
        m_keptOver = m_file->stateOnDisk();
    }
}

bool PageActions::save()
{
    if (!m_file) {
        return saveAs();
    }
    if (m_file->changedOnDisk()) {
        const Question question{
            .text = fromUtf8(page::messages::changedOnDisk(
                QDir::toNativeSeparators(m_file->path()).toStdString())),
            .answers = {QStringLiteral("Перезаписать"), QStringLiteral("Отмена")},
            .escapeAnswer = 1};
        if (m_ask(m_controls.window, question) != 0) {
            return false;
        }
    }
    return writeTo(m_file->path());
}

bool PageActions::saveAs()
{
    const QString chosen = m_askFileName(m_controls.window, FileDialogKind::Save, path());
    if (chosen.isEmpty()) {
        return false;
    }
    const QString target = QFileInfo(chosen).absoluteFilePath();
    if (m_file && QFileInfo(target) == QFileInfo(m_file->path())) {
        return save();
    }
    return writeTo(target);
}

bool PageActions::writeTo(const QString& path)
{
    QString raw = m_controls.memo->document()->toRawText();
    const std::optional<QString> written = gameForm(raw);
    if (!written) {
        return false;
    }
    const bool newPage = !m_file;
    if (newPage) {
        m_file.emplace(path, kNewPageFormat);
    }
    const auto failed =
        path == m_file->path() ? m_file->save(*written) : m_file->saveAs(path, *written);
    if (failed) {
        if (newPage) {
            m_file.reset();
        }
        m_report(error(failed->message));
        return false;
    }
    m_savedText = std::move(raw);
    showCaption(false);
    watchPage();
    if (auto note = m_file->takeSaveNote()) {
        m_report({level::MessageKind::Warning, std::move(*note)});
    }
    return true;
}

std::optional<QString> PageActions::gameForm(const QString& rawText)
{
    // The game reads its level only as an array: a grid is joined on the way to the disk,
    // and the text area keeps it.
    level::SaveJoin joined = level::joinForSave(textView(rawText), m_controls.width->value(),
                                                m_controls.height->value());
    switch (joined.result) {
    case level::SaveJoin::Result::NoGrid:
        return rawText;
    case level::SaveJoin::Result::Joined:
        return QString::fromStdU16String(joined.text);
    case level::SaveJoin::Result::Refused:
        break;
    }
    const Question question{
        .text = fromUtf8(joined.message.text),
        .answers = {QStringLiteral("Сохранить как есть"), QStringLiteral("Отмена")},
        .escapeAnswer = 1,
        .defaultAnswer = 1};
    if (m_ask(m_controls.window, question) != 0) {
        return std::nullopt;
    }
    return rawText;
}

bool PageActions::mayClose()
{
    if (!isModified()) {
        return true;
    }
    const Question question{.text = fromUtf8(page::messages::unsavedChanges(
                                QFileInfo(m_file->path()).fileName().toStdString())),
                            .answers = {QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"),
                                        QStringLiteral("Отмена")},
                            .escapeAnswer = 2};
    switch (m_ask(m_controls.window, question)) {
    case 0:
        return save();
    case 1:
        return true;
    default:
        return false;
    }
}

void PageActions::takeSizes(std::string_view text)
{
    const auto sizes =
        page::sizesFromPage(text, rangeOf(*m_controls.width), rangeOf(*m_controls.height));
    if (!sizes) {
        m_controls.sizesLabel->clear();
        m_controls.sizesLabel->setToolTip(QString());
        return;
    }
    if (sizes->withinRanges) {
        m_controls.width->setValue(sizes->width);
        m_controls.height->setValue(sizes->height);
    }
    showWhole(*m_controls.sizesLabel, fromUtf8(sizes->line));
}

void PageActions::rememberSavedText(QString rawText)
{
    m_savedText = std::move(rawText);
    showCaption(false);
}

void PageActions::showCaption(bool modified)
{
    m_captionUpdate.stop();
    QString title = m_baseTitle;
    if (m_file) {
        title += QStringLiteral(" — ") + QFileInfo(m_file->path()).fileName();
        if (modified) {
            title += QLatin1Char('*');
        }
    }
    m_controls.window->setWindowTitle(title);
}

bool PageActions::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (droppedFile(drag->mimeData()).isEmpty()) {
            break;
        }
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = droppedFile(drop->mimeData());
        if (file.isEmpty()) {
            break;
        }
        drop->acceptProposedAction();
        // Opened once the drop is over: opening may ask a question in a modal box.
        QTimer::singleShot(0, this, [this, file] { open(file); });
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
