// The split of any text with any field size gives the grid or one described message.
#include "fuzz/fuzz_input.h"
#include "fuzz/split_join_oracle.h"
#include "level/commands/split.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const page::FieldSizes field = fuzz::consumeFieldSize(data);
    const std::string text = data.ConsumeBool() ? fuzz::makeArrayText(data, field)
                                                : data.ConsumeRemainingBytesAsString();
    fuzz::checkSplit(text, field, level::splitLevel(text, field.width, field.height));
    return 0;
}
