#pragma once

#include <cstddef>
#include <string_view>

// The game's script function ins1(), which draws one row of the field's pictures: how the
// page defines it.
namespace level {

enum class Ins1Form {
    Absent,   // the text defines no function ins1()
    ImageRow, // as the image row command writes it: one line of pictures
    Other,    // written some other way, which the editor does not rewrite
};

struct Ins1Definition {
    Ins1Form form = Ins1Form::Absent;
    std::size_t offset = 0; // where its "function" begins (in the text's code units)
    std::size_t length = 0; // ImageRow only: through the script's closing ")}"
};

// The first definition of ins1() in text: "function ins1 (" with any blanks.
[[nodiscard]] Ins1Definition findIns1(std::string_view text);
[[nodiscard]] Ins1Definition findIns1(std::u16string_view text);

// The pictures an ins1() written as the image row command writes it draws in its row: the
// field's width it was written for. 0 for another form.
[[nodiscard]] std::size_t picturesDrawn(const Ins1Definition& ins1) noexcept;

} // namespace level
