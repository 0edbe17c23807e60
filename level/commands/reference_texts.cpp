/*
 * Appends two fixed reference texts line by line: the list of cell codes, whose meanings come from
 * the code table, and the help text. The list opens with empty lines and a heading, marks the big
 * bug's rows with a heading of their own, and ends with a note about the big bug.
 */
#include "level/commands/reference_texts.h"

#include "level/append_line.h"
#include "level/cells/cell_codes.h"

#include <array>

namespace level {
namespace {

// The cell codes text around the meanings of the codes, which come from the code table.
constexpr std::array<std::string_view, 6> kCellCodesOpening = {
    "", "", "", "", "   Значения чисел на поле:", "---------------------",
};
// The big bug's codes stand under a heading of their own.
constexpr std::array<std::string_view, 2> kBigBugHeading = {
    "",
    "-----Картинки большого жука-----",
};
// Appended once, after every row of the code table.
constexpr std::string_view kBigBugNote =
    " Жук занимает на поле область из 9 клеток (тря ряда по три), однако достаточно расположить "
    "на поле лишь его верхний левый угол, игра сама дополнит его остальными картинками при "
    "запуске уровня.";

// The help text, one entry per appended line. A line that shows as several lines is
// appended at once, its pieces joined by line breaks.
constexpr std::array<std::string_view, 16> kHelpLines = {
    "",
    "",
    "",
    "",
    "Как работать: ",
    "",
    "1) Открываем в блокноте документ игры (файл \"game1.htm\" в папке \"igra\"), находим поиском "
    "строку \"urr=array\", копируем массив начиная от urr=array и до его конца, по символы "
    "\"4,999)\""
    "\r\n"
    "включительно - это и есть наш уровень - игровое поле. Вставляем через меню, открываемое "
    "правой клавишей мыши, скопированный текст в эту программу. Задаём в настройках правильные "
    "значения ширины "
    "\r\n"
    "и высоты игрового поля. Ширину и высоту игрового поля можно узнать из значений переменных "
    "poleLen и poleVs игры - ищем поиском в файле game1.htm эти переменные со знаком \"=\", чтобы "
    "найти"
    "\r\n"
    "именно то место, где они приравнены к числовому значению (т.е. ищем \"poleLen=\" и "
    "\"poleVs=\"). Задав ширину и высоту, жмём кнопку \"разбить\", и так получаем наш уровень в "
    "более удобной"
    "\r\n"
    "форме для редактирования. Ну или создаём свой уровень с нуля  - нажатием кнопки "
    "\"Сгенерировать пустой\", только чтобы уровень стал рабочим, надо обязательно вписать в него "
    "куда-нибудь"
    "\r\n"
    "число 49 - это верхний левый угол большого жука. Жук занимает 9 клеток поля (три ряда по три "
    "клетки), соответственно располагать его левый верхний угол надо так, чтобы справа и снизу"
    "\r\n"
    "оставалось по две клетки свободного пространства (клеток с числами 1). Ещё на поле "
    "обязательно должна быть хотя бы одна норка маленьких жучков - это число 30, но лучше вставить "
    "их штук 5.",
    "",
    "2) Жмём кнопку \"Миниподсказки\", чтобы знать, какие числа что означают а массиве игрового "
    "поля.",
    "",
    "3) Завершив работу с уровнем, жмём кнопку \"Склеить\", в результате уровень будет "
    "преобразован снова к виду единого массива. Копируем его отсюда и вставляем в \"game1.htm\", "
    "заместив им там "
    "\r\n"
    "его предыдущий массив.",
    "",
    "3) Если вы изменили размеры уровня, то надо обязательно прописать его новые размеры в "
    "переменных poleLen и poleVs файла game1.htm. Если вы меняли ширину поля, вам так же придётся "
    "заменить "
    "\r\n"
    "функцию \"ins1()\" в игре - жмём кнопку \"Сгенерировать теги img\", копируем появившийся "
    "текст (начинающийся с \"function ins1()\"), открываем файл \"game1.htm\", находим поиском "
    "строку \"function ins1()\" "
    "\r\n"
    "удаляем всю эту функцию, от начала до закрывающей фигурной скобки, и вставляем на её место "
    "нашу скопированную новую функцию. Не забываем сохранить изменения в game1.htm.",
    "",
    "Это всё. Если вам хочется изменить максимально возможное число жучков на поле, найдите в "
    "game1.htm выражение \"maxbugs=\" и пропишите напротив желаемое число. Чтобы задать число "
    "жучков, "
    "\r\n"
    "появляющихся на поле в момент запуска игры, найдите поиском выражение \"Bugs.ReCreateAll\" и "
    "в скобочках рядом с ним пропишите желаемое число.",
    "",
};

// Each entry becomes one appendLine call, so an entry holding CR LF pieces is still appended as a
// single line.
template <std::size_t N>
void appendLines(std::string& text, const std::array<std::string_view, N>& lines)
{
    for (const std::string_view line : lines) {
        appendLine(text, line);
    }
}

} // namespace

// Nothing is cleared; the lines go after whatever text already holds.
void appendCellCodesText(std::string& text)
{
    appendLines(text, kCellCodesOpening);
    // previous holds the row handled last, so a heading or a meaning is written only where it
    // differs from the row before.
    const CellCodeRow* previous = nullptr;
    for (const CellCodeRow& row : cellCodeTable()) {
        // The heading goes before a big bug row that starts a run: either the table's first row or
        // a row following one of another kind. Big bug rows separated by other rows would each get
        // a heading.
        if (row.kind == CellKind::BigBug && (previous == nullptr || previous->kind != row.kind)) {
            appendLines(text, kBigBugHeading);
        }
        // Consecutive rows sharing a meaning write it once, but the same meaning appearing again
        // after a different one is written again.
        if (previous == nullptr || previous->meaning != row.meaning) {
            appendLine(text, row.meaning);
        }
        previous = &row;
    }
    appendLine(text, kBigBugNote);
}

void appendHelpText(std::string& text)
{
    appendLines(text, kHelpLines);
}

} // namespace level
