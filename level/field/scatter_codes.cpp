/*
 * Sorts the codes 0 to 99 into those a scatter request or a random stroke may name, and says how
 * many cells one item of a code covers. Both refusals first ask notForTheField for range and kind,
 * then add their own rule about pictures, free space or the big bug. codesWithout turns a refusal
 * into the list of accepted codes. Three 2 x 2 pictures are found by any of their quarters, but
 * only a picture's top-left code counts as a picture in footprintOf and pictureFrom.
 */
#include "level/field/scatter_codes.h"

#include "level/cells/cell_kind.h"
#include "level/check/check_messages.h"
#include "level/field/scatter_messages.h"
#include "level/region/mirror_codes.h"

#include <array>
#include <string_view>

namespace level {
namespace {

namespace text = scatter_messages;

constexpr int kHighestCode = 99;

struct NamedPicture {
    const Stamp& stamp;
    std::string_view name; // in the genitive, as the check names a broken one
};

constexpr std::array<NamedPicture, 3> kPictures = {{
    {kBigStone, check_messages::kBigStone},
    {kBigPuddleOne, check_messages::kBigPuddleOne},
    {kBigPuddleTwo, check_messages::kBigPuddleTwo},
}};

[[nodiscard]] constexpr int firstCodeOf(const Stamp& stamp) noexcept
{
    return stamp.codes[0][0];
}

// The picture one of whose quarters is code.
const NamedPicture* pictureHolding(int code) noexcept
{
    // Any quarter matches, not only the first, so a refusal can name the picture a lone quarter
    // belongs to; the first picture holding code wins.
    for (const NamedPicture& picture : kPictures) {
        for (const auto& row : picture.stamp.codes) {
            for (const int quarter : row) {
                if (quarter == code) {
                    return &picture;
                }
            }
        }
    }
    return nullptr;
}

// Why the field may not hold code at all.
std::optional<std::string> notForTheField(int code)
{
    if (code < 0 || code > kHighestCode) {
        return text::notACellCode(code);
    }
    // Only these two kinds are refused; any other kind may stand on the field.
    switch (classifyCellCode(code).kind) {
    case CellKind::NotToBePlaced:
        return check_messages::codeTheGameMakes(code);
    case CellKind::NoMeaning:
        return check_messages::codeWithoutMeaning(code);
    default:
        return std::nullopt;
    }
}

// refusal gives an empty optional for an accepted code; the loop rises, so the list comes out
// sorted.
template <typename Refusal> std::vector<int> codesWithout(Refusal refusal)
{
    std::vector<int> codes;
    for (int code = 0; code <= kHighestCode; ++code) {
        if (!refusal(code)) {
            codes.push_back(code);
        }
    }
    return codes;
}

} // namespace

Footprint footprintOf(int code) noexcept
{
    // Tested before the pictures, so the two big bug codes never fall to Picture or Cell.
    if (code == kBigBugUp || code == kBigBugDown) {
        return Footprint::BigBug;
    }
    return pictureFrom(code) ? Footprint::Picture : Footprint::Cell;
}

std::size_t sideOf(Footprint footprint) noexcept
{
    switch (footprint) {
    case Footprint::Picture:
        return 2;
    case Footprint::BigBug:
        return kBigBugCells;
    case Footprint::Cell:
        break;
    }
    return 1;
}

std::optional<Stamp> pictureFrom(int code) noexcept
{
    const NamedPicture* picture = pictureHolding(code);
    // A later quarter gives nothing, so one item is laid from its top-left code only.
    if (picture == nullptr || firstCodeOf(picture->stamp) != code) {
        return std::nullopt;
    }
    return picture->stamp;
}

std::optional<std::string> scatterCodeRefusal(int code)
{
    // Range and kind come first, so a code above 99 gets that reason rather than a later one.
    if (auto refusal = notForTheField(code)) {
        return refusal;
    }
    if (classifyCellCode(code).kind == CellKind::FreeSpace) {
        return text::freeSpaceNotScattered();
    }
    const NamedPicture* picture = pictureHolding(code);
    // The first code passes; a later quarter is refused, and the message names the first code as
    // the one to ask for.
    if (picture != nullptr && firstCodeOf(picture->stamp) != code) {
        return text::quarterNotAlone(code, picture->name, firstCodeOf(picture->stamp));
    }
    return std::nullopt;
}

std::optional<std::string> randomCodeRefusal(int code)
{
    if (auto refusal = notForTheField(code)) {
        return refusal;
    }
    // Unlike the scatter, this refuses every quarter, the first included.
    if (const NamedPicture* picture = pictureHolding(code)) {
        return text::pictureNotRandom(code, picture->name);
    }
    if (footprintOf(code) == Footprint::BigBug) {
        return text::bigBugNotRandom(code);
    }
    return std::nullopt;
}

std::vector<int> scatterCodes()
{
    return codesWithout(scatterCodeRefusal);
}

std::vector<int> randomPaintCodes()
{
    return codesWithout(randomCodeRefusal);
}

} // namespace level
