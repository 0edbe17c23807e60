// Every array of W x H codes 0..99 that begins with 2 and ends with 4 splits into its
// canonical grid and joins back to the same array, with the text around it unchanged.
#include "fuzz/fuzz_failure.h"
#include "fuzz/fuzz_input.h"
#include "level/commands/join.h"
#include "level/commands/split.h"
#include "level/markers.h"
#include "testkit/level_texts.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    page::FieldSizes field = fuzz::consumeFieldSize(data);
    // A grid one cell wide ends with a line "04,999" without the comma of the grid end
    // marker, so it cannot be joined; the settings never make a field that narrow.
    if (field.width < 2) {
        field.width = 2;
    }
    const auto count =
        static_cast<std::size_t>(field.width) * static_cast<std::size_t>(field.height);
    std::vector<int> codes(count);
    codes.front() = 2;
    codes.back() = 4;
    for (std::size_t i = 1; i + 1 < count; ++i) {
        codes[i] = data.ConsumeIntegral<std::uint8_t>() % 100;
    }
    std::string before = fuzz::consumeSurrounding(data);
    // Another level marker before this one would be found first, by design.
    if (before.find(level::markers::kArrayStart) != std::string::npos ||
        before.find(level::markers::kGridStart) != std::string::npos) {
        before.clear();
    }
    const std::string after = data.ConsumeRemainingBytesAsString();

    const std::string array = before + testkit::arrayForm(codes) + after;
    const std::string grid = before + testkit::gridForm(codes, field.width) + after;

    const level::Outcome split = level::splitLevel(array, field.width, field.height);
    if (!split.isChanged() || split.text() != grid) {
        fuzz::fail("round trip: split is not the canonical grid", array, field);
    }
    const level::Outcome joined = level::joinLevel(split.text(), field.width, field.height);
    if (!joined.isChanged() || joined.text() != array) {
        fuzz::fail("round trip: join of split is not the array", array, field);
    }
    return 0;
}
