#pragma once

#include "page/page_format.h"

#include <optional>
#include <string_view>

// What a page says of its own encoding in its markup.
namespace page {

// The encoding the page's first <meta> that names a charset declares, by
// <meta charset="..."> or <meta http-equiv="Content-Type" content="...; charset=...">:
// windows-1251 or cp1251, or utf-8, in any letter case. None where no <meta> names a
// charset or the first one names another; comments are passed over. Linear in bytes.
[[nodiscard]] std::optional<Encoding> declaredEncoding(std::string_view bytes) noexcept;

} // namespace page
