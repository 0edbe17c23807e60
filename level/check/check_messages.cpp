/*
 * Builds every text of the level check in Russian, each as a freshly built std::string. Numbers go
 * in through number(), and nouns with a count through counted(), which picks the noun's form from
 * the count. Messages that can be made once per cell use joined() so the result is sized before it
 * is filled. Some messages quote a cell as it is written, while others show codes as the grid
 * writes them through gridDigits. None reads the field itself: callers pass every number and name
 * the text holds.
 */
#include "level/check/check_messages.h"

#include "level/counted.h"
#include "level/grid/cell_edits.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace level::check_messages {
namespace {

// Two overloads, so int codes and size_t counts print alike without a cast at each call.
std::string number(int n)
{
    return std::to_string(n);
}

std::string number(std::size_t n)
{
    return std::to_string(n);
}

// The parts one after another, in one allocation: a check of a whole field writes a
// message for each of up to 100,000 cells.
std::string joined(std::initializer_list<std::string_view> parts)
{
    // The sizes are summed first so one reserve covers the whole text and the appends below never
    // reallocate.
    std::size_t size = 0;
    for (const std::string_view part : parts) {
        size += part.size();
    }
    std::string text;
    text.reserve(size);
    for (const std::string_view part : parts) {
        text += part;
    }
    return text;
}

} // namespace

std::string noBigBug()
{
    return "На поле нет большого жука: впишите 49 (жук смотрит вверх) или 69 (вниз), иначе "
           "уровень не запустится.";
}

std::string bigBugOffTheField(int code)
{
    return joined({"Большой жук ", number(code),
                   " стоит слишком близко к краю: его область 3 x 3 клетки (сам угол, две клетки "
                   "вправо и две вниз) выходит за поле."});
}

std::string bigBugWithoutRoom(int code)
{
    return joined({"Большому жуку ", number(code),
                   " не хватает места: справа от него и под ним, в области 3 x 3 клетки, все "
                   "клетки кроме угла должны быть свободным пространством (1)."});
}

std::string noBurrow()
{
    return "На поле нет ни одной норки маленьких жучков (30), а нужна хотя бы одна.";
}

std::string fewBurrows(std::size_t burrows)
{
    return "На поле " + counted(burrows, "норка", "норки", "норок") +
           " (30); лучше поставить штук 5.";
}

std::string codeTheGameMakes(int code)
{
    // The choice rests on the code alone: 32 or less gets the burrow-picture text, any higher code
    // the live-bug text.
    if (code <= 32) {
        return joined({"Число ", number(code),
                       " - служебная картинка норки: её ставит только сама игра, вставлять её в "
                       "поле нельзя."});
    }
    return joined({"Число ", number(code),
                   " - живой жучок: игра создаёт жучков сама, вставлять их в поле нельзя."});
}

std::string codeWithoutMeaning(int code)
{
    return joined({"Число ", number(code), " ничего не значит в игре."});
}

std::string numberAbove99(std::string_view digits)
{
    return joined({"В клетке «", digits,
                   "» число больше 99: склейка его не примет (значения поля - от 0 до 99)."});
}

std::string leadingZeros(std::string_view digits, int code)
{
    return joined({"В клетке «", digits, "» лишние нули: склейка запишет ", number(code),
                   ", но сетка и карта не узнают в ней код."});
}

std::string brokenPicture(std::string_view picture, int code, std::string_view layout)
{
    return joined({"Картинка ", number(code), " ", picture,
                   " не на своём месте: все четыре картинки стоят квадратом ", layout, "."});
}

std::string rowOfOtherWidth(std::size_t row, std::size_t cells, int width)
{
    return "Строка " + number(row) + ": " + counted(cells, "клетка", "клетки", "клеток") +
           ", а ширина поля в настройках " + number(width) +
           ". Клетки следующих строк сдвинуты, и склейка этого не заметит, если общее число "
           "клеток сойдётся.";
}

std::string otherNumberOfRows(std::size_t rows, int height)
{
    return "На поле " + counted(rows, "строка", "строки", "строк") +
           ", а высота поля в настройках " + number(height) + ".";
}

std::string sizeChanged(std::size_t width, std::size_t height, int pageWidth, int pageHeight,
                        Ins1Form ins1)
{
    std::string text =
        "Размер поля " + number(width) + " x " + number(height) +
        ", а на странице poleLen=" + number(pageWidth) + ", poleVs=" + number(pageHeight) +
        ": впишите в game1.htm poleLen=" + number(width) + " и poleVs=" + number(height) + ".";
    // When the width matches, the text ends after asking for the new poleLen and poleVs. A page of
    // 20 x 12 and a field of 20 x 15 stop here.
    if (width == static_cast<std::size_t>(pageWidth)) {
        return text;
    }
    // A width change adds a note about ins1(). Its wording depends on whether the page writes
    // ins1() as the img-tag generator button does, because the editor only replaces that form.
    if (ins1 == Ins1Form::Other) {
        text += " Ширина изменилась, а функция ins1() на странице написана не так, как её пишет "
                "кнопка «Сгенерировать теги img», и редактор её не меняет: замените её вручную.";
    } else {
        text += " Ширина изменилась, поэтому замените и функцию ins1() - её пишет кнопка "
                "«Сгенерировать теги img».";
    }
    return text;
}

std::string firstCellNotMarker(std::string_view digits)
{
    return "В первой клетке поля стоит «" + std::string(digits) +
           "», а должно стоять 02: иначе склейка и разбивка не найдут уровень.";
}

std::string lastCellNotMarker(std::string_view digits)
{
    return "В последней клетке поля стоит «" + std::string(digits) +
           "», а должно стоять 04: иначе склейка и разбивка не найдут уровень.";
}

std::string shadowAgainstRule(int code, bool outside, int ruleCode)
{
    // Where a wall of 2, 3, 4 or 5 casts its shadow.
    static constexpr std::array<std::string_view, 4> kTowards = {"вправо", "вниз", "влево",
                                                                 "вверх"};
    // ruleCode 2 to 5 gives index 0 to 3 (right, down, left, up); clamp keeps any other code
    // inside the table, so 7 gives 3 and 1 gives 0.
    const auto side = static_cast<std::size_t>(std::clamp(ruleCode - 2, 0, 3));
    return joined({"Тень стены ", gridDigits(code),
                   outside ? " падает за край поля" : " падает на стену", "; по правилу здесь ",
                   gridDigits(ruleCode), " - тень ", kTowards[side], "."});
}

std::string noFieldSize()
{
    return "В тексте нет уровня в виде сетки, а массив не с чем разбить: в нём не заданы poleLen и "
           "poleVs, укажите размер поля (--size ШxВ).";
}

std::string pageWithoutLevel()
{
    return "В странице нет уровня: ни \"urr=array (2,\" вне комментариев, ни уровня, разбитого на "
           "строки.";
}

std::string pageWithoutFieldSize()
{
    return "В странице не заданы poleLen и poleVs: массив уровня не с чем разбить.";
}

std::string otherArray(std::size_t line, bool inComment)
{
    if (inComment) {
        return "Строка " + number(line) +
               ": «urr=array» в комментарии: игра его не читает, редактор не трогает.";
    }
    return "Строка " + number(line) +
           ": ещё один «urr=array» вне комментариев. Редактор его не трогает; проверьте, какой "
           "уровень прочтёт игра.";
}

std::string levelsRun(const std::vector<std::size_t>& lines, std::size_t editedLine)
{
    std::string named = lines.size() == 1 ? "в строке " : "в строках ";
    // Lines are joined as "a, b и c": commas between all but the last pair, "и" before the last.
    // {3, 10, 40} gives "в строках 3, 10 и 40".
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            named += i + 1 == lines.size() ? " и " : ", ";
        }
        named += number(lines[i]);
    }
    // The edited level is called "the first" only when its line is also the first listed;
    // otherwise it is named by its line alone.
    const std::string edited = !lines.empty() && lines.front() == editedLine
                                   ? "первый, в строке " + number(editedLine)
                                   : "тот, что в строке " + number(editedLine);
    return "Уровней «urr=array» вне комментариев и строк больше одного, " + named +
           ": игра оставит тот, что выполнит последним, а редактор правит " + edited + ".";
}

std::string moreArrays(std::size_t more)
{
    return "И ещё " + number(more) + " «urr=array» в тексте.";
}

std::string moreThanOneBigBug(std::size_t count, const std::vector<BigBugPlace>& named)
{
    std::string text =
        "На поле " + counted(count, "большой жук", "больших жука", "больших жуков") + ": ";
    for (std::size_t i = 0; i < named.size(); ++i) {
        if (i > 0) {
            // "и" comes before the last named bug only when every bug is named. When more were
            // counted, commas join all the named ones and "и ещё N" follows: a count of 7 with 5
            // named ends "и ещё 2".
            text += i + 1 == named.size() && named.size() == count ? " и " : ", ";
        }
        text += number(named[i].code) + " (строка " + number(named[i].row) + ", столбец " +
                number(named[i].column) + ")";
    }
    if (count > named.size()) {
        text += " и ещё " + number(count - named.size());
    }
    return text + ", а в уровне нужен один.";
}

std::string cellNotANumber(std::string_view cell)
{
    // Shown on one line and cut short: a cell may hold a line break or a whole paragraph.
    constexpr std::size_t kLongestShown = 24;
    std::string shown;
    std::size_t characters = 0;
    std::size_t at = 0;
    // Counts characters, not bytes, so the cut after kLongestShown characters never splits a UTF-8
    // sequence.
    for (; at < cell.size() && characters < kLongestShown; ++characters) {
        std::size_t length = 1;
        // The bytes that continue a UTF-8 character go with it.
        while (at + length < cell.size() &&
               (static_cast<unsigned char>(cell[at + length]) & 0xC0) == 0x80) {
            ++length;
        }
        // Control bytes below 0x20 and DEL become spaces, so a cell holding a line break still
        // yields one line.
        const bool control = static_cast<unsigned char>(cell[at]) < 0x20 || cell[at] == 0x7F;
        shown += control ? std::string_view(" ") : cell.substr(at, length);
        at += length;
    }
    // The ellipsis appears only when something of the cell was left out.
    if (at < cell.size()) {
        shown += "…";
    }
    return joined({"«", shown,
                   "» - не число: значения поля - целые числа от 0 до 99. Разбивка не разобьёт "
                   "массив."});
}

std::string wrongCellCount(int width, int height, std::size_t count)
{
    // The product is taken in size_t, the type of the count it is compared with; 20 x 15 asks for
    // 300.
    const auto cells = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    return "Для поля " + number(width) + " x " + number(height) + " клеток в массиве должно быть " +
           number(cells) + ", а найдено " + number(count) +
           ": разбивка его не разобьёт, а игра прочтёт поле сдвинутым.";
}

namespace {

// Shared by width and height: name is the page's variable, setting the Russian word for the
// setting, range its bounds.
std::string pageSizeOutOfRange(std::string_view name, int value, std::string_view setting,
                               page::SizeRange range)
{
    return joined({"На странице ", name, "=", number(value), ", а ", setting,
                   " поля в настройках бывает от ", number(range.minimum), " до ",
                   number(range.maximum),
                   ": настройки такую не возьмут, а разбивка, склейка и проверка поля идут по "
                   "настройкам."});
}

} // namespace

std::string pageWidthOutOfRange(int width, page::SizeRange range)
{
    return pageSizeOutOfRange("poleLen", width, "ширина", range);
}

std::string pageHeightOutOfRange(int height, page::SizeRange range)
{
    return pageSizeOutOfRange("poleVs", height, "высота", range);
}

std::string summary(std::size_t errors, std::size_t warnings, std::size_t notes)
{
    std::string line;
    auto add = [&line](std::size_t count, std::string_view one, std::string_view few,
                       std::string_view many) {
        // A zero count leaves its part out, so 2 errors and 1 note give two parts joined by ", ".
        if (count == 0) {
            return;
        }
        if (!line.empty()) {
            line += ", ";
        }
        line += counted(count, one, few, many);
    };
    add(errors, "ошибка", "ошибки", "ошибок");
    add(warnings, "предупреждение", "предупреждения", "предупреждений");
    add(notes, "замечание", "замечания", "замечаний");
    // All three counts zero give the no-findings text instead of an empty line.
    return line.empty() ? "Замечаний нет" : line;
}

} // namespace level::check_messages
