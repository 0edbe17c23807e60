#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Every text of «Рассыпать…», --scatter and the palette's «Случайно», in Russian (UTF-8).
namespace level::scatter_messages {

// Codes a request or a random stroke may not name. picture: the 2 x 2 picture's name in the
// genitive, as the check names it («большого камня»).
[[nodiscard]] std::string notACellCode(int code);
[[nodiscard]] std::string freeSpaceNotScattered();
[[nodiscard]] std::string quarterNotAlone(int code, std::string_view picture, int firstCode);
[[nodiscard]] std::string pictureNotRandom(int code, std::string_view picture);
[[nodiscard]] std::string bigBugNotRandom(int code);

// The requests as a whole. cells: of the selection (inSelection) or of the whole field.
[[nodiscard]] std::string noRequests();
[[nodiscard]] std::string tooManyRequests(std::size_t requests, std::size_t most);
[[nodiscard]] std::string countAboveCells(int code, std::size_t count, std::size_t cells,
                                          bool inSelection);
[[nodiscard]] std::string spacingAboveMost(int code, std::size_t spacing, std::size_t most);

// The seed «Рассыпать…» was given is no whole number from 0 to 2^64 - 1.
[[nodiscard]] std::string seedNotANumber();

// What one request placed: «Код 30: поставлено 5 из 5.», and why fewer where it fell short.
[[nodiscard]] std::string placedAll(int code, std::size_t placed);
[[nodiscard]] std::string placedNoRoom(int code, std::size_t asked, std::size_t placed);
[[nodiscard]] std::string placedNoBugWhereOneIs(int code, std::size_t asked);
[[nodiscard]] std::string placedOneBug(int code, std::size_t asked, std::size_t placed);

// The random mode: nothing chosen, a weight below 1.
[[nodiscard]] std::string noCodeChosen();
[[nodiscard]] std::string weightBelowOne(int code, int weight);

} // namespace level::scatter_messages
