#include "window/document/memo_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <optional>

namespace memo {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

void showChange(QPlainTextEdit& memo, int start, int end)
{
    QTextCursor cursor(memo.document());
    if (end != start) {
        cursor.setPosition(end);
        memo.setTextCursor(cursor);
        memo.ensureCursorVisible();
    }
    cursor.setPosition(start);
    memo.setTextCursor(cursor);
    memo.ensureCursorVisible();
}

// The way QTextCursor::insertText() reads the breaks. One pass over the converted text: a
// replace() per kind of break costs several times more on a text of megabytes.
QString asDocumentText(std::string_view utf8)
{
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    constexpr char16_t kBlockSeparator = QChar::ParagraphSeparator;
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* const end = begin + text.size();
    char16_t* out = begin;
    for (const char16_t* in = begin; in != end; ++in) {
        switch (*in) {
        case u'\r':
            if (in + 1 != end && in[1] == u'\n') {
                ++in;
            }
            [[fallthrough]];
        case u'\n':
        case u'\uFDD0':
        case u'\uFDD1':
            *out++ = kBlockSeparator;
            break;
        default:
            *out++ = *in;
        }
    }
    text.truncate(out - begin);
    return text;
}

ReplacedText replaceDocumentText(QTextDocument& document, std::string_view newText,
                                 const std::optional<SizesChange>& sizes)
{
    // The document's own text: one position per character, its blocks separated by
    // U+2029. Unlike toPlainText() it keeps no-break spaces and line separators as they are.
    const QString oldText = document.toRawText();
    const QString replacement = asDocumentText(newText);

    const qsizetype shorter = std::min(oldText.size(), replacement.size());
    qsizetype prefix =
        std::mismatch(oldText.cbegin(), oldText.cbegin() + shorter, replacement.cbegin()).first -
        oldText.cbegin();
    qsizetype suffix = std::mismatch(oldText.crbegin(), oldText.crbegin() + (shorter - prefix),
                                     replacement.crbegin())
                           .first -
                       oldText.crbegin();
    // Never cut a character that takes two UTF-16 units in half.
    if (prefix > 0 && oldText.at(prefix - 1).isHighSurrogate()) {
        --prefix;
    }
    if (suffix > 0 && oldText.at(oldText.size() - suffix).isLowSurrogate()) {
        --suffix;
    }
    const bool sameText = prefix == oldText.size() && prefix == replacement.size();
    if (sameText && !(sizes && sizes->changesSettings())) {
        return {replacement, std::nullopt};
    }

    const int start = static_cast<int>(prefix);
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    std::optional<SettingsStep> settings;
    if (sizes) {
        settings.emplace(document, *sizes);
    }
    if (!sameText) {
        cursor.setPosition(start);
        cursor.setPosition(static_cast<int>(oldText.size() - suffix), QTextCursor::KeepAnchor);
        cursor.insertText(replacement.mid(prefix, replacement.size() - suffix - prefix));
    }
    if (settings) {
        settings->close();
    }
    cursor.endEditBlock();
    if (settings) {
        settings->apply();
    }
    return {replacement, sameText ? std::nullopt : std::optional(start)};
}

std::string wholeText(const QPlainTextEdit& memo)
{
    return wholeText(*memo.document());
}

std::string wholeText(const QTextDocument& document)
{
    // Converted first and then searched as bytes: a replace on the QString side is several
    // times slower on a text of megabytes. Every U+2029 in the document is a block
    // separator, since inserting one makes a new block.
    const QByteArray utf8 = document.toRawText().toUtf8();
    constexpr std::string_view blockSeparator = "\xE2\x80\xA9";
    std::string text;
    text.reserve(static_cast<std::size_t>(utf8.size()));
    std::string_view rest(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    for (std::size_t at = rest.find(blockSeparator); at != std::string_view::npos;
         at = rest.find(blockSeparator)) {
        text.append(rest.substr(0, at));
        text.append("\r\n");
        rest.remove_prefix(at + blockSeparator.size());
    }
    text.append(rest);
    return text;
}

QString replaceWholeText(QPlainTextEdit& memo, std::string_view newText)
{
    ReplacedText replaced = replaceDocumentText(*memo.document(), newText, std::nullopt);
    if (replaced.changedAt) {
        showChange(memo, *replaced.changedAt, *replaced.changedAt);
    }
    return std::move(replaced.text);
}

void appendToText(QPlainTextEdit& memo, const std::function<void(std::string&)>& append)
{
    QTextDocument& document = *memo.document();
    // How the text ends: empty, with a line break, or with some other character.
    std::string text;
    const QTextBlock lastBlock = document.lastBlock();
    if (document.blockCount() > 1 && lastBlock.length() == 1) {
        text = kCrLf.toStdString();
    } else if (!lastBlock.text().isEmpty()) {
        text = lastBlock.text().right(1).toStdString();
    }
    const std::size_t ending = text.size();
    append(text);
    if (text.size() == ending) {
        return;
    }

    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    const int start = cursor.position();
    cursor.beginEditBlock();
    cursor.insertText(asDocumentText(std::string_view(text).substr(ending)));
    cursor.endEditBlock();
    showChange(memo, start, cursor.position());
}

void empty(QPlainTextEdit& memo)
{
    if (memo.document()->isEmpty()) {
        return;
    }
    QTextCursor cursor(memo.document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.endEditBlock();
}

void select(QPlainTextEdit& memo, std::size_t offset, std::size_t length)
{
    // The last position is after the last character.
    const auto last = static_cast<std::size_t>(std::max(0, memo.document()->characterCount() - 1));
    const std::size_t from = std::min(offset, last);
    QTextCursor cursor(memo.document());
    cursor.setPosition(static_cast<int>(std::min(from + length, last)));
    cursor.setPosition(static_cast<int>(from), QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    memo.ensureCursorVisible();
}

} // namespace memo
