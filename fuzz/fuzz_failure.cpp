#include "fuzz/fuzz_failure.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

void fail(std::string_view reason, std::string_view text, page::FieldSizes size)
{
    // The text with every byte outside printable ASCII escaped, so that it can be read.
    std::string shown;
    for (const char c : text.substr(0, 4000)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && byte != '\\') {
            shown += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    std::fprintf(stderr, "PROPERTY FAILED: %.*s\nW=%d H=%d text (%zu bytes): %s\n",
                 static_cast<int>(reason.size()), reason.data(), size.width, size.height,
                 text.size(), shown.c_str());
    std::abort();
}

} // namespace fuzz
