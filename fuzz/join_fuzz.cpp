// The join of any text with any field size gives the array or one described message.
#include "fuzz/fuzz_input.h"
#include "fuzz/split_join_oracle.h"
#include "level/commands/join.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const page::FieldSizes field = fuzz::consumeFieldSize(data);
    const std::string text =
        data.ConsumeBool() ? fuzz::makeGridText(data, field) : data.ConsumeRemainingBytesAsString();
    fuzz::checkJoin(text, field, level::joinLevel(text, field.width, field.height));
    return 0;
}
