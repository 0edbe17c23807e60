#pragma once

#include "window/document/settings_step.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QPlainTextEdit;
class QTextDocument;

// The operations the commands use on the text area. The core speaks UTF-8 with CR LF line
// breaks; the text area holds lines. Every change is one step on the text area's undo
// stack, and a change that changes nothing leaves no step.
namespace memo {

// The whole text: the lines joined by CR LF, as UTF-8.
[[nodiscard]] std::string wholeText(const QPlainTextEdit& memo);
[[nodiscard]] std::string wholeText(const QTextDocument& document);

// A text from the core as the document holds it once inserted: each CR LF, CR or LF one
// block separator (U+2029), as are U+FDD0 and U+FDD1, which the document takes for block
// boundaries too.
[[nodiscard]] QString asDocumentText(std::string_view utf8);

// Replaces the whole text with newText (CR LF shows as a line break). Only the part that
// differs is replaced, so the rest of the document, and a long text, stay untouched.
// Returns the document's raw text now, which saves reading a long text back.
QString replaceWholeText(QPlainTextEdit& memo, std::string_view newText);

struct ReplacedText {
    QString text;                 // the document's raw text now
    std::optional<int> changedAt; // where the text changed; none where it stayed as it was
};

// Replaces the whole text of document as replaceWholeText() does, leaving it to its views to
// show the change. With sizes, the size settings take sizes->to in that one step: its undo
// puts back the settings as they were with the old text, its redo gives them again. Where
// only the settings change, the step is of the settings alone. What opening or rereading a
// page, or restoring a version of it, puts into the text area.
ReplacedText replaceDocumentText(QTextDocument& document, std::string_view newText,
                                 const std::optional<SizesChange>& sizes);

// Shows the change the user asked for: the cursor at its start, and as much of the new
// text below it (up to end) as fits.
void showChange(QPlainTextEdit& memo, int start, int end);

// Appends to the text what append adds to it. append sees only how the text ends,
// which is all that appending a line depends on.
void appendToText(QPlainTextEdit& memo, const std::function<void(std::string&)>& append);

// Removes the whole text.
void empty(QPlainTextEdit& memo);

// Selects length characters of the text from offset (within the text), from their end so that
// the start of a long line is what shows, and scrolls to them.
void select(QPlainTextEdit& memo, std::size_t offset, std::size_t length);

} // namespace memo
