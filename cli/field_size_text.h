#pragma once

#include "page/field_sizes.h"

#include <optional>
#include <string_view>

// The text of --size: the field's size for a text that assigns no poleLen and poleVs.

// "WxH" (also "W×H" or "WXH") of two whole numbers from 1 to kLargestSide; none otherwise.
inline constexpr int kLargestSide = 9999;
[[nodiscard]] std::optional<page::FieldSizes> parseFieldSize(std::string_view text);
