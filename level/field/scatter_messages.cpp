/*
 * Builds the Russian texts of the scatter and the random mode from codes, counts and picture
 * names. codeOf and placedOf are shared prefixes, so every line about a request opens with its
 * code, and each report line reads alike.
 */
#include "level/field/scatter_messages.h"

namespace level::scatter_messages {
namespace {

// Code 30 gives «Код 30».
std::string codeOf(int code)
{
    return "Код " + std::to_string(code);
}

// placed comes before asked in the text: placedOf(30, 5, 3) gives «Код 30: поставлено 3 из 5», and
// each caller adds its reason and the full stop.
std::string placedOf(int code, std::size_t asked, std::size_t placed)
{
    return codeOf(code) + ": поставлено " + std::to_string(placed) + " из " + std::to_string(asked);
}

} // namespace

std::string notACellCode(int code)
{
    // The range quoted is the one scatter_codes.cpp checks, with kHighestCode at 99.
    return "Кода " + std::to_string(code) + " в поле не бывает: коды клеток - от 0 до 99.";
}

std::string freeSpaceNotScattered()
{
    return "Код 1 - свободное место: рассыпают не его, а по нему.";
}

std::string quarterNotAlone(int code, std::string_view picture, int firstCode)
{
    // picture goes in as given, so it must already be in the genitive; the text points to
    // firstCode as the code to ask for.
    return codeOf(code) + " - четверть " + std::string(picture) +
           ": картинка 2 x 2 рассыпается целиком, по её первому коду " + std::to_string(firstCode) +
           ".";
}

std::string pictureNotRandom(int code, std::string_view picture)
{
    return codeOf(code) + " - четверть " + std::string(picture) +
           ": картинки 2 x 2 в режиме «Случайно» не рисуются, для них есть штампы палитры.";
}

std::string bigBugNotRandom(int code)
{
    return codeOf(code) +
           " - большой жук на 3 x 3 клетки: в режиме «Случайно» он не рисуется, его ставят один "
           "раз.";
}

std::string noRequests()
{
    return "Нечего рассыпать: добавьте строку с кодом и количеством.";
}

std::string tooManyRequests(std::size_t requests, std::size_t most)
{
    // most comes from the caller, so the text follows whatever limit the caller checks.
    return "Строк " + std::to_string(requests) + ", а рассыпать можно не больше " +
           std::to_string(most) + " за раз.";
}

std::string countAboveCells(int code, std::size_t count, std::size_t cells, bool inSelection)
{
    // inSelection chooses the wording for the selection or for the whole field, and cells is the
    // count of that one.
    return codeOf(code) + ": просят " + std::to_string(count) + ", а " +
           (inSelection ? "в выделении" : "на поле") + " всего " + std::to_string(cells) +
           " клеток.";
}

std::string spacingAboveMost(int code, std::size_t spacing, std::size_t most)
{
    return codeOf(code) + ": расстояние " + std::to_string(spacing) +
           " больше самого широкого поля, можно от 0 до " + std::to_string(most) + ".";
}

std::string seedNotANumber()
{
    return "Зерно - целое число от 0 до 18446744073709551615: с ним раскладка повторяется.";
}

std::string placedAll(int code, std::size_t placed)
{
    // asked is set to placed here, since all were laid: placedAll(30, 5) gives «Код 30: поставлено
    // 5 из 5.».
    return placedOf(code, placed, placed) + ".";
}

std::string placedNoRoom(int code, std::size_t asked, std::size_t placed)
{
    return placedOf(code, asked, placed) + ": больше не нашлось свободного места.";
}

std::string placedNoBugWhereOneIs(int code, std::size_t asked)
{
    // The placed count is fixed at 0 in this text.
    return placedOf(code, asked, 0) + ": на поле уже есть большой жук.";
}

std::string placedOneBug(int code, std::size_t asked, std::size_t placed)
{
    return placedOf(code, asked, placed) + ": большой жук на поле бывает только один.";
}

std::string noCodeChosen()
{
    return "«Случайно»: не выбран ни один код, рисовать нечем. Выберите коды в палитре щелчком с "
           "Ctrl.";
}

std::string weightBelowOne(int code, int weight)
{
    // The weight is shown as given, even when it is 0 or negative.
    return codeOf(code) + ": вес " + std::to_string(weight) +
           ", а вес - целое число от 1: чем больше, тем чаще код.";
}

} // namespace level::scatter_messages
