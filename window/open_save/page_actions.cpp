/*
 * Runs the open page's life cycle. Opening and rereading put the decoded page into the document
 * through replaceTextTakingSizes, then takeAsRead records the file, the saved text and the page's
 * level and settings. A save takes the raw text through gameForm and mayWrite before the file
 * writes it, and writeTo records the same state from what was written. m_pageText is the shared
 * base for isModified, for the both-sides question and for the three-way merge. The watcher's
 * touched signal reaches pageTouched, which weighs the disk state against the last known one and
 * the one the user kept their text over.
 */
#include "window/open_save/page_actions.h"

#include "files/text_bridge.h"
#include "files/write_access.h"
#include "level/changes/page_merge.h"
#include "level/page_level/level_arrays.h"
#include "level/page_level/save_guard.h"
#include "level/page_level/save_join.h"
#include "level/page_level/saves_as_page.h"
#include "page/page_codec.h"
#include "page/page_messages.h"
#include "page/page_sizes.h"
#include "window/dialogs/dialogs.h"
#include "window/document/memo_text.h"
#include "window/field_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

namespace {

// A new page is written as UTF-8, which holds any text, with the game's CR LF.
constexpr page::PageFormat kNewPageFormat{
    .encoding = page::Encoding::Utf8, .byteOrderMark = false, .lineBreak = page::LineBreak::CrLf};

// Wraps text as an error-kind message for report.
level::Message error(const std::string& text)
{
    return {level::MessageKind::Error, text};
}

// Takes the settings' pair as the range's two bounds, in the same order.
page::SizeRange rangeOf(std::pair<int, int> range)
{
    return {range.first, range.second};
}

} // namespace

PageActions::PageActions(QTextDocument& document, FieldSettings& field,
                         std::function<QWidget*()> dialogParent, QObject* parent)
    : QObject(parent), m_document(document), m_field(field), m_dialogParent(std::move(dialogParent))
{
    // The watcher is a member connected once here; watchPage later points it at the current path.
    connect(&m_watcher, &PageWatcher::touched, this, &PageActions::pageTouched);
}

void PageActions::report(const level::Message& message)
{
    dialogs::tell(m_dialogParent(), message);
}

int PageActions::ask(const Question& question)
{
    // Gives the index of the chosen answer in question.answers. The callers' switches treat any
    // index they do not list as the cancelling answer.
    return dialogs::ask(m_dialogParent(), question);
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
    // Without a page nothing counts as modified, so opening and closing ask nothing.
    if (!m_file) {
        return false;
    }
    const QString text = m_document.toRawText();
    // The text as opened or saved is the usual case, and needs no join.
    if (text == m_savedText) {
        return false;
    }
    // savesAsPage weighs the text against m_pageText with the current field sizes, so a grid that
    // joins to the same array counts as unchanged.
    return !level::savesAsPage(textView(text), textView(m_pageText), m_field.width(),
                               m_field.height());
}

void PageActions::keepVersionsIn(const QString& folder)
{
    // versions() lists only what the new folder holds from here on.
    m_versions = PageVersions(folder);
}

std::vector<PageVersions::Version> PageActions::versions() const
{
    return m_file ? m_versions.versionsOf(m_file->path()) : std::vector<PageVersions::Version>();
}

bool PageActions::restoreVersion(const PageVersions::Version& version)
{
    if (!m_file) {
        return false;
    }
    // Two failures are reported apart: the version file not read, and its bytes not decoded as a
    // page, the second naming the file.
    const auto read = PageVersions::read(version);
    if (const auto* failed = std::get_if<page::Failure>(&read)) {
        report(error(failed->message));
        return false;
    }
    const QByteArray& bytes = std::get<QByteArray>(read);
    const auto decoded =
        page::readPage(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (const auto* failed = std::get_if<page::Failure>(&decoded)) {
        report(error(page::messages::notOpened(QDir::toNativeSeparators(version.file).toStdString(),
                                               failed->message)));
        return false;
    }
    const page::OpenedPage& page = std::get<page::OpenedPage>(decoded);
    // One undo step, the settings taking the version's sizes with it.
    (void)replaceTextTakingSizes(page.text);
    if (!page.faults.empty()) {
        report({level::MessageKind::Warning,
                page::messages::notByteForByte(page.faults, page.format.lineBreak)});
    }
    return true;
}

bool PageActions::openAsked()
{
    const QString chosen = dialogs::fileName(m_dialogParent(), FileDialogKind::OpenPage, path());
    // An empty choice means the dialog was cancelled.
    return !chosen.isEmpty() && open(chosen);
}

bool PageActions::open(const QString& path)
{
    // The absolute path matches the form saveAs gives, which writeTo compares with m_file's path.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // A file that cannot be opened is said at once: it cannot replace the text anyway.
    auto opened = PageFile::open(absolute);
    if (const auto* failed = std::get_if<page::Failure>(&opened)) {
        report(error(failed->message));
        return false;
    }
    // The file is opened before asking, so a page that cannot be opened never triggers the
    // unsaved-changes question.
    if (isModified()) {
        if (!mayClose()) {
            return false;
        }
        // The answer may have saved this very file: what is shown is the file as it is now.
        opened = PageFile::open(absolute);
        if (const auto* failed = std::get_if<page::Failure>(&opened)) {
            report(error(failed->message));
            return false;
        }
    }
    // Both failure checks have returned by now, so the variant holds Opened.
    show(std::get<PageFile::Opened>(std::move(opened)));
    return true;
}

void PageActions::show(PageFile::Opened opened)
{
    // The text goes in first: takeAsRead records the document's text as it ended up, not the
    // page's bytes.
    QString shown = replaceTextTakingSizes(opened.page.text);
    takeAsRead(opened, std::move(shown));
    emit pageNamed(path());
    if (!opened.page.faults.empty()) {
        report({level::MessageKind::Warning,
                page::messages::notByteForByte(opened.page.faults, m_file->format().lineBreak)});
    }
}

void PageActions::takeAsRead(PageFile::Opened& opened, QString documentText)
{
    m_file = std::move(opened.file);
    // The level and settings come from the page's own text and feed mayWrite's checks on the next
    // save over it.
    m_pageHasLevel = level::levelArrayStart(opened.page.text) != level::kNoArray;
    m_pageSettings = level::gameSettingsIn(opened.page.text);
    // The page is read-only when writeStopper gives a reason.
    m_readOnly = writeStopper(m_file->path()).has_value();
    m_savedText = std::move(documentText);
    // Right after reading, the document and the page agree, so both texts are the same.
    m_pageText = m_savedText;
    emit pageOnDisk(m_pageText);
    watchPage();
}

void PageActions::closePage()
{
    // The document's text is left in place; with m_file empty, isModified is false and mayClose
    // asks nothing.
    m_file.reset();
    m_pageHasLevel = false;
    m_pageSettings.reset();
    m_readOnly = false;
    m_savedText.clear();
    m_pageText.clear();
    emit pageNamed(path());
    watchPage();
}

void PageActions::watchPage()
{
    // Each new page state forgets the change the user kept their text over and clears the bar. An
    // empty path is passed when no page is open.
    m_keptOver.reset();
    emit changedOnDisk(false);
    m_watcher.watch(m_file ? m_file->path() : QString());
}

void PageActions::pageTouched()
{
    if (!m_file) {
        return;
    }
    // A file gone for a moment, as in an atomic replace, is looked at when it is back.
    const auto now = m_file->stateOnDisk();
    // A missing state returns without touching the bar.
    if (!now) {
        return;
    }
    if (m_file->isAsLastKnown(*now)) {
        emit changedOnDisk(false);
    } else if (now != m_keptOver) {
        emit changedOnDisk(true);
    }
}

void PageActions::reread()
{
    if (!m_file) {
        emit changedOnDisk(false);
        return;
    }
    auto opened = PageFile::open(m_file->path());
    if (const auto* failed = std::get_if<page::Failure>(&opened)) {
        // A failed read clears the bar and reports the failure; the text stays as it is.
        emit changedOnDisk(false);
        report(error(failed->message));
        return;
    }
    if (isModified()) {
        // The text's own changes are not dropped unasked; «Отмена» keeps the bar.
        resolveBothChanged(std::get<PageFile::Opened>(std::move(opened)));
        return;
    }
    show(std::get<PageFile::Opened>(std::move(opened)));
}

PageActions::Resolution PageActions::resolveBothChanged(PageFile::Opened opened)
{
    // Both sides are measured from m_pageText with the same field sizes. The disk's text is first
    // put in the form the document holds, so the sides compare like with like.
    const QString theirs = memo::asDocumentText(opened.page.text);
    const QString mine = m_document.toRawText();
    const page::FieldSizes sizes{m_field.width(), m_field.height()};
    const std::string mineSaid = level::changesSaid(
        level::MergeSide::Mine, level::sideChanges(textView(m_pageText), textView(mine), sizes));
    const std::string theirsSaid =
        level::changesSaid(level::MergeSide::Theirs,
                           level::sideChanges(textView(m_pageText), textView(theirs), sizes));
    const Question question{
        .text = fromUtf8(page::messages::changedOnBothSides(
            QDir::toNativeSeparators(m_file->path()).toStdString(), mineSaid, theirsSaid)),
        .answers = {QStringLiteral("Объединить"), QStringLiteral("Перезаписать"),
                    QStringLiteral("Перечитать"), QStringLiteral("Отмена")},
        .escapeAnswer = 3};
    switch (ask(question)) {
    case 0:
        return merge(std::move(opened)) ? Resolution::Merged : Resolution::Kept;
    case 1:
        // writeTo is called directly, so the changed-on-disk question is not asked a second time;
        // gameForm still asks about risk, since the path is the open page's.
        return writeTo(m_file->path()) ? Resolution::Written : Resolution::Kept;
    case 2:
        show(std::move(opened));
        return Resolution::Reread;
    default:
        return Resolution::Kept;
    }
}

bool PageActions::merge(PageFile::Opened opened)
{
    const QString theirs = memo::asDocumentText(opened.page.text);
    const QString mine = m_document.toRawText();
    const level::MergeTexts texts{textView(m_pageText), textView(mine), textView(theirs)};
    const page::FieldSizes sizes{m_field.width(), m_field.height()};
    level::PageMerge merged = level::mergePages(texts, sizes);
    // Answer 2 gives up with nothing changed. Answer 1 merges again, taking the disk's side in
    // every conflict. Answer 0 keeps the merge as first made.
    if (merged.hasConflicts()) {
        const Question question{.text = fromUtf8(level::conflictsSaid(merged)) +
                                        QStringLiteral("\nЧьи изменения взять для всех?"),
                                .answers = {QStringLiteral("Взять мои"),
                                            QStringLiteral("Взять с диска"),
                                            QStringLiteral("Отмена")},
                                .escapeAnswer = 2};
        const int answer = ask(question);
        if (answer == 2) {
            return false;
        }
        if (answer == 1) {
            merged = level::mergePages(texts, sizes, level::MergeSide::Theirs);
        }
    }
    // The page on disk is the one the merge was made with: the next save writes over it
    // unasked, and «Изменения» marks what the merge changed of it.
    takeAsRead(opened, theirs);
    (void)replaceTextTakingSizes(QString::fromStdU16String(merged.text).toStdString());
    return true;
}

void PageActions::keepText()
{
    emit changedOnDisk(false);
    if (m_file) {
        // The state is recorded as it is now. If the file is missing, the kept state is empty, and
        // any later state raises the bar again.
        m_keptOver = m_file->stateOnDisk();
    }
}

bool PageActions::save()
{
    if (!m_file) {
        // With no file, saving means choosing where to save.
        return saveAs();
    }
    return saveOver(true);
}

bool PageActions::saveOver(bool askReadOnly)
{
    // When askReadOnly is false, the user already picked this file in the save dialog; the write
    // goes ahead, and a failure is reported by writeTo.
    if (const auto stopper = writeStopper(m_file->path()); stopper && askReadOnly) {
        const Question question{
            .text = fromUtf8(page::messages::pageNotWritable(
                QFileInfo(m_file->path()).fileName().toStdString(), *stopper)),
            .answers = {QStringLiteral("Сохранить как…"), QStringLiteral("Отмена")},
            .escapeAnswer = 1};
        // saveAs can come back here with askReadOnly false if the user picks the same file.
        return ask(question) == 0 && saveAs();
    }
    if (m_file->changedOnDisk()) {
        // When both sides changed and the disk can be read, resolveBothChanged decides. Only
        // Written counts as saved: Merged still needs a save, and Reread and Kept wrote nothing.
        if (isModified()) {
            if (auto opened = PageFile::open(m_file->path());
                std::holds_alternative<PageFile::Opened>(opened)) {
                return resolveBothChanged(std::get<PageFile::Opened>(std::move(opened))) ==
                       Resolution::Written;
            }
        }
        // If the text is unchanged, or the reread failed, only the overwrite question is asked.
        const Question question{
            .text = fromUtf8(page::messages::changedOnDisk(
                QDir::toNativeSeparators(m_file->path()).toStdString())),
            .answers = {QStringLiteral("Перезаписать"), QStringLiteral("Отмена")},
            .escapeAnswer = 1};
        if (ask(question) != 0) {
            return false;
        }
    }
    return writeTo(m_file->path());
}

bool PageActions::saveAs()
{
    const QString chosen = dialogs::fileName(m_dialogParent(), FileDialogKind::SavePage, path());
    if (chosen.isEmpty()) {
        return false;
    }
    const QString target = QFileInfo(chosen).absoluteFilePath();
    // Choosing the open page's own file goes through saveOver, so the changed-on-disk check still
    // applies.
    if (m_file && QFileInfo(target) == QFileInfo(m_file->path())) {
        return saveOver(false);
    }
    return writeTo(target);
}

bool PageActions::writeTo(const QString& path)
{
    QString raw = m_document.toRawText();
    // overPage is true only when writing over the open page's path.
    const std::optional<QString> written = gameForm(raw, m_file && path == m_file->path());
    if (!written) {
        return false;
    }
    const bool newPage = !m_file;
    // A new page gets its file before saving, so save() is used; on failure the file is dropped
    // again and no page remains.
    if (newPage) {
        m_file.emplace(path, kNewPageFormat);
    }
    // A failure left by an earlier save that returned early is forgotten here, so it is not told
    // now.
    m_versionNotKept.reset();
    const auto keepVersionOf = [this](const QString& overwritten, QByteArrayView next) {
        keepVersion(overwritten, next);
    };
    const auto failed = path == m_file->path() ? m_file->save(*written, keepVersionOf)
                                               : m_file->saveAs(path, *written, keepVersionOf);
    if (failed) {
        if (newPage) {
            m_file.reset();
        }
        report(error(failed->message));
        return false;
    }
    // m_savedText keeps the raw text the user sees, and m_pageText the joined form written.
    // isModified bridges the two through savesAsPage.
    m_savedText = std::move(raw);
    m_pageHasLevel = level::levelArrayStart(textView(*written)) != level::kNoArray;
    m_pageSettings = level::gameSettingsIn(textView(*written));
    // A successful write shows the file can be written.
    m_readOnly = false;
    m_pageText = *written;
    emit pageNamed(m_file->path());
    emit pageOnDisk(m_pageText);
    // watchPage runs after the write, so the save's own change on disk leaves the bar cleared.
    watchPage();
    if (auto note = m_file->takeSaveNote()) {
        report({level::MessageKind::Warning, std::move(*note)});
    }
    tellVersionNotKept();
    return true;
}

void PageActions::keepVersion(const QString& path, QByteArrayView next)
{
    // Only a failure is recorded; a later success in the same save leaves it in place.
    if (auto failed = m_versions.keep(path, next)) {
        m_versionNotKept = std::move(failed);
    }
}

void PageActions::tellVersionNotKept()
{
    // Once a session: a folder that cannot take versions would otherwise speak at every save.
    if (m_versionNotKept && !m_versionFailureTold) {
        m_versionFailureTold = true;
        report({level::MessageKind::Warning, m_versionNotKept->message});
    }
    // It is cleared even when not told, so the next save starts with no failure recorded.
    m_versionNotKept.reset();
}

std::optional<QString> PageActions::gameForm(const QString& rawText, bool overPage)
{
    // The game reads its level only as an array: a grid is joined on the way to the disk,
    // and the text area keeps it.
    level::SaveJoin joined =
        level::joinForSave(textView(rawText), m_field.width(), m_field.height());
    // Joined gives the joined text. Refused gives the raw text, and its message goes into the
    // question. Any other result writes the raw text.
    QString written = joined.result == level::SaveJoin::Result::Joined
                          ? QString::fromStdU16String(joined.text)
                          : rawText;
    std::optional<level::Message> refusedJoin;
    if (joined.result == level::SaveJoin::Result::Refused) {
        refusedJoin = std::move(joined.message);
    }
    if (!mayWrite(textView(written), refusedJoin, overPage)) {
        return std::nullopt;
    }
    return written;
}

bool PageActions::mayWriteOverPage(std::u16string_view gameText)
{
    return mayWrite(gameText, std::nullopt, true);
}

bool PageActions::mayWrite(std::u16string_view text,
                           const std::optional<level::Message>& refusedJoin, bool overPage)
{
    std::optional<level::PageOnDisk> page;
    // The page's facts are weighed only when writing over it and its last known size exists;
    // otherwise saveQuestion judges the text alone.
    if (overPage && m_file) {
        if (const auto bytes = m_file->sizeAsLastKnown()) {
            page = level::PageOnDisk{.bytes = static_cast<std::size_t>(*bytes),
                                     .hasLevel = m_pageHasLevel,
                                     .settings = m_pageSettings};
        }
    }
    // Bytes are counted in the format the file will be written in; a new page uses UTF-8 with CR
    // LF.
    const page::PageFormat format = m_file ? m_file->format() : kNewPageFormat;
    const std::optional<std::string> reasons = level::saveQuestion(
        {.text = text, .bytes = page::encodedSize(text, format), .refusedJoin = refusedJoin}, page);
    if (!reasons) {
        return true;
    }
    // Cancel is both the default and the escape answer, so Enter alone does not write.
    const Question question{
        .text = fromUtf8(*reasons),
        .answers = {QStringLiteral("Сохранить как есть"), QStringLiteral("Отмена")},
        .escapeAnswer = 1,
        .defaultAnswer = 1};
    return ask(question) == 0;
}

bool PageActions::mayClose()
{
    if (!isModified()) {
        return true;
    }
    // isModified is false without a file, so m_file is set from here on.
    const Question question{.text = fromUtf8(page::messages::unsavedChanges(
                                QFileInfo(m_file->path()).fileName().toStdString())),
                            .answers = {QStringLiteral("Сохранить"), QStringLiteral("Не сохранять"),
                                        QStringLiteral("Отмена")},
                            .escapeAnswer = 2};
    switch (ask(question)) {
    case 0:
        // The save's own result is returned, so a failed or cancelled save keeps the user on the
        // page.
        return save();
    case 1:
        return true;
    default:
        return false;
    }
}

QString PageActions::replaceTextTakingSizes(std::string_view text)
{
    const auto sizes =
        page::sizesFromPage(text, rangeOf(m_field.widthRange()), rangeOf(m_field.heightRange()));
    std::optional<SizesChange> sizesChange;
    // Sizes outside the ranges are not applied, but their line is still shown; the settings keep
    // their values.
    if (sizes && sizes->withinRanges) {
        sizesChange = SizesChange{&m_field, {sizes->width, sizes->height}};
    }
    memo::ReplacedText replaced = memo::replaceDocumentText(m_document, text, sizesChange);
    showSizesLine(sizes);
    // textReplaced is sent only when the replacement gives a change position.
    if (replaced.changedAt) {
        emit textReplaced(*replaced.changedAt);
    }
    return std::move(replaced.text);
}

void PageActions::showSizesLine(const std::optional<page::SizesFromPage>& sizes)
{
    // An empty string clears the line when the page gave no sizes.
    emit sizesLine(sizes ? fromUtf8(sizes->line) : QString());
}
