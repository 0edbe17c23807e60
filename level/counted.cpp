/*
 * Builds "count noun", picking the Russian plural form from the last two digits of count.
 */
#include "level/counted.h"

namespace level {

std::string counted(std::size_t count, std::string_view one, std::string_view few,
                    std::string_view many)
{
    const std::size_t lastTwo = count % 100;
    const std::size_t last = count % 10;
    // The teens 11–14 take many before the last digit is looked at: 112 gives "many", 121 gives
    // "one", 23 gives "few".
    const std::string_view noun = (lastTwo >= 11 && lastTwo <= 14) ? many
                                  : last == 1                      ? one
                                  : (last >= 2 && last <= 4)       ? few
                                                                   : many;
    return std::to_string(count) + " " + std::string(noun);
}

} // namespace level
