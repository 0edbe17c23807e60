#pragma once

#include <QByteArray>
#include <vector>

// Pages of the game of any field size, as designers keep them: Windows-1251, CR LF, HTML
// around a script that sets poleLen and poleVs, defines ins1() and holds the level.
namespace sized_pages {

enum class Ins1 {
    ImageRow, // as «Сгенерировать теги img» writes it, for the page's width
    Other,    // written some other way
    Absent,
};

// The page of a width x height field holding codes in array form, its ins1() drawing
// ins1Width pictures (the width where 0).
[[nodiscard]] QByteArray gamePage(int width, int height, const std::vector<int>& codes,
                                  Ins1 ins1 = Ins1::ImageRow, int ins1Width = 0);

// The same page with a varied level of its size.
[[nodiscard]] QByteArray gamePage(int width, int height, Ins1 ins1 = Ins1::ImageRow);

// The level's line of such a page: the codes in array form and the ";" after them.
[[nodiscard]] QByteArray levelLine(const std::vector<int>& codes);

// The ins1() line of another form.
[[nodiscard]] QByteArray otherIns1();

} // namespace sized_pages
