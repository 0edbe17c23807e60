#pragma once

#include "level/grid/cell_edits.h"
#include "level/text_span.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's two bug settings in its page: the most bugs that may be on the field (the
// number after "maxbugs=") and the bugs when the game starts (the number inside
// "Bugs.ReCreateAll(...)"). The first one outside the page's comments and strings is the
// setting; the editor writes only over its digits.
namespace level {

enum class BugSetting {
    MostOnField, // maxbugs=20
    AtStart,     // Bugs.ReCreateAll(5)
};

// The numbers the settings take.
inline constexpr int kMostBugs = 9999;

enum class BugNoteKind {
    Empty,      // "maxbugs=;", "Bugs.ReCreateAll()": nothing where the number stands
    NotANumber, // something else than one whole number there ("maxbugs=n", "(2.5)", "(5, 1)")
    TooLarge,   // a number above kMostBugs
    InComment,  // named in a comment, which the game does not run
    InString,   // named inside a string literal
    Repeated,   // named again after the setting
};

// What the editor found about a setting besides its number.
struct BugNote {
    BugNoteKind kind = BugNoteKind::Empty;
    TextSpan span{};           // the name with its "=" or "(" (TooLarge: the digits)
    std::size_t line = 0;      // 1-based
    std::string digits{};      // TooLarge: the number's first digits, "…" after them if cut
    std::size_t firstLine = 0; // Repeated: the line of the setting itself

    friend bool operator==(const BugNote&, const BugNote&) = default;
};

// A setting's notes are not listed past this many (a pasted heap of them).
inline constexpr std::size_t kMostBugNotes = 20;

struct BugSettingRead {
    BugSetting setting = BugSetting::MostOnField;
    bool found = false; // named outside comments and strings
    std::optional<int> value =
        std::nullopt;             // its number, where it is a whole number 0 to kMostBugs
    TextSpan digits{};            // with value: where the number's digits stand
    TextSpan name{};              // found: the name with its "=" or "("
    std::size_t line = 0;         // found: 1-based
    std::vector<BugNote> notes{}; // in text order

    friend bool operator==(const BugSettingRead&, const BugSettingRead&) = default;
};

struct BugSettings {
    BugSettingRead mostOnField{BugSetting::MostOnField};
    BugSettingRead atStart{BugSetting::AtStart};

    [[nodiscard]] bool anyFound() const noexcept { return mostOnField.found || atStart.found; }
    friend bool operator==(const BugSettings&, const BugSettings&) = default;
};

// The settings of text, the text area's text (UTF-16; spans count its code units). Lines end
// at '\n' and U+2029. Linear in the text.
[[nodiscard]] BugSettings readBugSettings(std::u16string_view text);

struct BugNumbers {
    std::optional<int> mostOnField = std::nullopt;
    std::optional<int> atStart = std::nullopt;
};

// The edits that write wanted's numbers over the settings' digits (ASCII texts, UTF-16
// offsets, in text order): none for a setting without a value (no digits, too large), for a
// number outside 0 to kMostBugs, or for the number that stands there already ("0020" stays
// for 20). Every other character of the text stays.
[[nodiscard]] std::vector<CellEdit> bugSettingEdits(std::u16string_view text, BugNumbers wanted);

} // namespace level
