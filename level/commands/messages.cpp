/*
 * Builds each message the commands show. Some are returned as warning or error Outcomes and the
 * others as plain strings. sizes formats a field as "W x H", and plural word forms come from
 * counted, given three forms of the word.
 */
#include "level/commands/messages.h"

#include "level/counted.h"
#include "page/field_sizes.h"

namespace level::messages {
namespace {

// Every error message starts with this, and so do three warnings: noArrayEnd,
// arraySmallerThanSettings and noGridEnd.
constexpr std::string_view kErrorPrefix = "Ошибка! ";

// Two passes over the pieces: the first sums their sizes so the string is reserved once, and the
// second appends them in order.
std::string concat(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (const auto piece : pieces) {
        size += piece.size();
    }
    std::string text;
    text.reserve(size);
    for (const auto piece : pieces) {
        text.append(piece);
    }
    return text;
}

std::string sizes(std::int64_t width, std::int64_t height)
{
    return std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

Outcome noArrayStart()
{
    // A missing array start is a warning with no prefix, while a missing array end below is a
    // warning carrying the error prefix.
    return Outcome::warning("Неразбитый уровень не найден. Всякий неразбитый уровень начинается "
                            "со строки \"urr=array (2,\"");
}

Outcome noArrayEnd()
{
    return Outcome::warning(concat({kErrorPrefix, "Признак конца неразбитого уровня не найден. "
                                                  "Всякий неразбитый уровень заканчивается "
                                                  "строкой \",4,999)\""}));
}

// A level smaller than the settings is only a warning; a larger one, below, is an error.
Outcome arraySmallerThanSettings(std::int64_t width, std::int64_t height)
{
    return Outcome::warning(
        concat({kErrorPrefix, "Размеры уровня меньше заданных в текущих настройках ",
                sizes(width, height)}));
}

Outcome unrecognisedCell(std::string_view cell)
{
    return Outcome::error(concat({kErrorPrefix, "Неопознаное значение \"", cell,
                                  "\" игрового поля. Значения поля должны задаваться только "
                                  "целыми числами от 0 до 99."}));
}

Outcome arrayLargerThanSettings(std::int64_t width, std::int64_t height)
{
    return Outcome::error(
        concat({kErrorPrefix, "Игровое поле больше заданного в текущих настройках ",
                sizes(width, height), "!"}));
}

Outcome noGridStart()
{
    return Outcome::warning("Уровень не найден. Всякий разбитый на строки уровень начинается с "
                            "симовлов \"02,\"");
}

Outcome noGridEnd()
{
    return Outcome::warning(concat({kErrorPrefix, "Признак конца уровня не найден. Всякий "
                                                  "разбитый на строки уровень заканчивается "
                                                  "строкой \",04,999\""}));
}

Outcome emptyCell()
{
    return Outcome::error(concat({kErrorPrefix, "Число не задано (сдвоенная запятая)", "."}));
}

Outcome notANumber(std::string_view cell)
{
    return Outcome::error(concat({kErrorPrefix, "Неправильное число \"", cell, "\"", "."}));
}

Outcome numberOutOfRange(std::string_view cell)
{
    // joinLevel gives this both for a value outside 0 to 99 and for an inner 999 when the cell
    // count up to it is right.
    return Outcome::error(concat({kErrorPrefix, "Некорректное число \"", cell, "\"", "."}));
}

Outcome wrongCellCount(std::int64_t width, std::int64_t height, std::int64_t count)
{
    // width * height is computed in 64 bits, so 60 x 40 names 2400 expected cells next to the
    // count that was found.
    return Outcome::error(
        concat({kErrorPrefix, "Неправльное число элементов. Для уровня ", sizes(width, height),
                " элементов должно быть ", std::to_string(width * height), ", а найдено ",
                std::to_string(count), "."}));
}

Outcome gridLeftAfterJoin(std::int64_t line)
{
    return Outcome::error(
        concat({kErrorPrefix, "В строке ", std::to_string(line),
                " после уровня стоит ещё один разбитый на строки уровень, а "
                "склейка соединяет только первый. Склейте или удалите "
                "второй, иначе он попадёт в файл разбитым, и игра его не прочтёт."}));
}

Outcome sizeOutsideSettings(std::int64_t width, std::int64_t height)
{
    // The limits named are read from page::kSettingRanges, so the message follows whatever values
    // those ranges hold.
    const page::SizeRanges& ranges = page::kSettingRanges;
    return Outcome::warning("Поле " + std::to_string(width) + " x " + std::to_string(height) +
                            " редактору не по размеру: ширина от " +
                            std::to_string(ranges.width.minimum) + " до " +
                            std::to_string(ranges.width.maximum) + ", высота от " +
                            std::to_string(ranges.height.minimum) + " до " +
                            std::to_string(ranges.height.maximum) + ".");
}

Outcome noLevelToCopy()
{
    return Outcome::warning("В странице не найден уровень: нет массива от \"urr=array (2,\" до "
                            "\"4,999)\" вне комментариев. Новая страница не записана.");
}

Outcome noLevelInPage()
{
    return Outcome::warning(
        "В странице не найден уровень: ни массива от \"urr=array (2,\" до \"4,999)\", ни уровня, "
        "разбитого на строки. Пустому уровню негде встать, текст не изменён.");
}

std::string replaceIns1ByHand(bool pageHasIns1)
{
    // pageHasIns1 chooses between asking to replace the page's differently written ins1() and
    // asking to insert one where the page has none.
    if (pageHasIns1) {
        return "Функция ins1() страницы написана иначе, и редактор её не меняет. Замените её в "
               "странице этой функцией вручную.";
    }
    return "В странице нет функции ins1(). Вставьте эту функцию в скрипт страницы вручную.";
}

std::string textWithoutLevel()
{
    return "В тексте нет уровня: в нём не осталось строки \"urr=array (2,\" вне комментариев, а в "
           "странице на диске уровень есть. Без уровня страница в игре не запустится.";
}

std::string settingsLost(const std::vector<std::string_view>& lost)
{
    std::string names;
    for (const std::string_view name : lost) {
        // Each name is set in guillemets, and every name after the first follows a comma.
        // {"poleLen=", "poleVs="} gives «poleLen=», «poleVs=».
        names += (names.empty() ? "«" : ", «") + std::string(name) + "»";
    }
    // Exactly one name takes the singular wording; an empty list or several names take the plural
    // one.
    if (lost.size() == 1) {
        return "В тексте нет настройки игры " + names +
               " вне комментариев и строк, а в странице на диске она есть. Без неё игра может "
               "не запуститься.";
    }
    return "В тексте нет настроек игры " + names +
           " вне комментариев и строк, а в странице на диске они есть. Без них игра может не "
           "запуститься.";
}

std::string textShrunk(std::size_t pageBytes, std::size_t textBytes)
{
    const std::string page = counted(pageBytes, "байт", "байта", "байт");
    // An empty text is handled first, because the ratio below divides by textBytes.
    if (textBytes == 0) {
        return "Текст пуст, а страница на диске занимает " + page +
               ": сохранение оставит от неё пустой файл.";
    }
    // The ratio is whole-number division. A 10000-byte page and a 3000-byte text read as three
    // times shorter.
    return "Текст стал в " + counted(pageBytes / textBytes, "раз", "раза", "раз") +
           " короче страницы на диске: в ней " + page + ", а сохранится " +
           counted(textBytes, "байт", "байта", "байт") +
           ". Похоже, из текста пропала часть страницы.";
}

std::string edgeCellsKept()
{
    return "Первая клетка поля остаётся 02, а последняя 04: по ним склейка и разбивка находят "
           "уровень.";
}

std::string shadowsSet(std::size_t cells)
{
    // Zero changed cells get a sentence of their own instead of a count of zero.
    if (cells == 0) {
        return "Тени стен уже стоят по правилу.";
    }
    return "Тени поправлены: " + counted(cells, "клетка", "клетки", "клеток");
}

} // namespace level::messages
