#pragma once

#include <string_view>

// The texts by which the commands find a level inside the whole text.
namespace level::markers {

inline constexpr std::string_view kArrayStart = "urr=array (2,";
// The array start without the "2," of the first cell.
inline constexpr std::string_view kArrayOpening = "urr=array (";
// The array's name and sign as the check notes every one of them.
inline constexpr std::string_view kArrayName = "urr=array";
inline constexpr std::string_view kArrayEnd = "4,999)";
inline constexpr std::string_view kGridStart = "02,";
inline constexpr std::string_view kGridEnd = ",04,999";
inline constexpr std::string_view kEndOfField = "999";

} // namespace level::markers
