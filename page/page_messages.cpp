/*
 * Builds the user-facing messages, in Russian, for opening, listing, creating, reading, encoding
 * and writing pages, each as one UTF-8 string joined by concat. Paths, reasons and characters are
 * placed as given, while numbers are formatted here: bytes in hex, code points as U+ names, sizes
 * in whole megabytes and lines in decimal. writeReason and pageNotWritable share causeText, which
 * has no sentence for an unknown cause, and notByteForByte names faults through faultName.
 */
#include "page/page_messages.h"

#include "page/encoding.h"

#include <cstdio>

namespace page::messages {
namespace {

// Joins parts in order with no separator; every line break in a message comes from the parts
// themselves.
std::string concat(std::initializer_list<std::string_view> parts)
{
    std::string text;
    for (const std::string_view part : parts) {
        text.append(part);
    }
    return text;
}

std::string hexByte(unsigned char byte)
{
    char digits[8];
    // "0x", two uppercase digits and the terminator take 5 of the 8 bytes: byte 255 gives "0xFF".
    std::snprintf(digits, sizeof digits, "0x%02X", static_cast<unsigned>(byte));
    return digits;
}

std::string codePointName(char32_t value)
{
    char digits[16];
    // At least four hex digits, so small values keep leading zeros (U+00E9); U+10FFFF, the largest
    // code point, needs 9 of the 16 bytes.
    std::snprintf(digits, sizeof digits, "U+%04X", static_cast<unsigned>(value));
    return digits;
}

std::string_view faultName(BreakFault fault)
{
    switch (fault) {
    case BreakFault::NulByte:
        return "нулевые байты (NUL), в тексте невидимые";
    case BreakFault::LoneCr:
        return "одиночный CR без LF";
    case BreakFault::MixedBreaks:
        return "переводы строк разного вида (CR LF и LF)";
    case BreakFault::ParagraphSeparator:
        return "знак конца абзаца U+2029, который редактор покажет и запишет как перевод строки";
    case BreakFault::FrameMark:
        return "знак U+FDD0 или U+FDD1, который редактор покажет и запишет как перевод строки";
    }
    // Reached only for a value outside the enum, whose entry then has an empty name.
    return {};
}

} // namespace

std::string fileNotFound(std::string_view path)
{
    // As in each message about a path, the path goes on a line of its own after the text.
    return concat({"Файл не найден:\n", path});
}

std::string isAFolder(std::string_view path)
{
    return concat({"Это папка, а не файл:\n", path});
}

std::string notARegularFile(std::string_view path)
{
    return concat({"Это не обычный файл:\n", path});
}

std::string noPermissionToRead(std::string_view path)
{
    return concat({"Нет прав на чтение файла:\n", path});
}

std::string tooLarge(std::string_view path, std::int64_t limitBytes)
{
    // The limit is shown in whole megabytes, rounded down: 50 * 1024 * 1024 shows 50, and a limit
    // under 1024 * 1024 shows 0.
    return concat({"Файл больше ", std::to_string(limitBytes / (1024 * 1024)),
                   " МБ, редактор его не открывает:\n", path});
}

std::string readFailed(std::string_view path, std::string_view reason)
{
    // The system's reason follows on the next line, as in notOpened and folderNotRead.
    return concat({"Не удалось прочитать файл:\n", path, "\n", reason});
}

std::string notOpened(std::string_view path, std::string_view reason)
{
    return concat({"Файл не открыт:\n", path, "\n", reason});
}

std::string linkLoop(std::string_view path)
{
    return concat({"Ссылка ведёт по кругу, файла за ней нет:\n", path});
}

std::string folderNotFound(std::string_view path)
{
    return concat({"Папка не найдена:\n", path});
}

std::string notAFolder(std::string_view path)
{
    return concat({"Это не папка:\n", path});
}

std::string folderNotRead(std::string_view path, std::string_view reason)
{
    return concat({"Не удалось прочитать папку:\n", path, "\n", reason});
}

std::string tooLargeToList(std::string_view path, std::int64_t limitBytes)
{
    // Same rounding as tooLarge, worded for the level list instead of opening.
    return concat({"Файл больше ", std::to_string(limitBytes / (1024 * 1024)),
                   " МБ, в списке уровней он не читается:\n", path});
}

std::string noPagesInFolder()
{
    return "В папке нет страниц *.htm и *.html.";
}

std::string notAFileName(std::string_view name)
{
    // The name is quoted as given, and the text asks for a name without folders.
    return concat(
        {"«", name, "» не годится в имя файла: нужно имя без папок, например game13.htm."});
}

std::string fileExists(std::string_view path)
{
    // Tells the user the existing file was kept, not overwritten.
    return concat({"Такой файл уже есть, он не перезаписан:\n", path});
}

std::string newPageNotWritten(std::string_view path, std::string_view reason)
{
    return concat(
        {"Не удалось записать новую страницу:\n", path, "\n", reason, "\nНичего не записано."});
}

std::string undefinedWindows1251Byte(unsigned char byte, std::size_t line)
{
    // Used by readPage for a Windows-1251 stop: the byte in hex and its line in the bytes as read.
    return concat({"Байт ", hexByte(byte), " в строке ", std::to_string(line),
                   " не означает ни одного символа ни в UTF-8, ни в Windows-1251."});
}

std::string notUtf8AfterByteOrderMark(std::size_t line)
{
    // line comes from lineInBytes at the first byte validUtf8Length rejects.
    return concat({"Файл начинается с метки UTF-8, но в строке ", std::to_string(line),
                   " стоят байты, которые не являются UTF-8."});
}

std::string noWindows1251Converter()
{
    return "В системе нет преобразователя кодировки Windows-1251 (iconv CP1251).";
}

std::string notByteForByte(const std::vector<FaultAt>& faults, LineBreak style)
{
    // Each fault then adds one line with its name and first line, in the order given, which
    // readPage makes the enum's.
    std::string text = "Этот файл может сохраниться не байт в байт таким, каким он открыт:";
    bool breaksChange = false;
    for (const FaultAt& fault : faults) {
        text.append(concat(
            {"\n— ", faultName(fault.fault), ", впервые в строке ", std::to_string(fault.line)}));
        // Every fault but NUL changes the breaks on saving (lone CRs and mixed breaks are
        // rewritten, U+2029 and the frame marks become breaks in the text area), so any of them
        // adds the closing note on the style; NULs alone add none.
        breaksChange = breaksChange || fault.fault != BreakFault::NulByte;
    }
    if (breaksChange) {
        text.append(concat({"\nПри сохранении каждый перевод строки будет записан как ",
                            style == LineBreak::CrLf ? "CR LF" : "LF", "."}));
    }
    return text;
}

std::string sizesTaken(std::string_view width, std::string_view height)
{
    return concat({"Размеры взяты из страницы: ", width, " x ", height});
}

std::string sizesOutOfRange(std::string_view width, std::string_view height)
{
    return concat({"Размеры страницы вне пределов: ", width, " x ", height});
}

std::string cannotEncode(std::string_view character, std::size_t line)
{
    const std::optional<char32_t> value = codePoint(character);
    // codePoint gives nothing for a character that is not one whole valid UTF-8 character, such as
    // the cut-off end utf8CharacterAt can return, and the name is then "?".
    return concat({"Символ «", character, "» (", value ? codePointName(*value) : "?", ") в строке ",
                   std::to_string(line),
                   " нельзя записать в кодировке Windows-1251. Файл не сохранён."});
}

namespace {

std::string_view causeText(WriteCause cause)
{
    switch (cause) {
    case WriteCause::NoPermission:
        return "Нет прав на запись в этот файл.";
    case WriteCause::ReadOnlyFile:
        return "Файл помечен «только для чтения».";
    case WriteCause::ReadOnlyFolder:
        return "В папку страницы нельзя записывать: редактор пишет новый файл рядом со "
               "страницей и ставит его на её место.";
    case WriteCause::ReadOnlyDisk:
        return "Диск или папка подключены только для чтения.";
    case WriteCause::DiskFull:
        return "На диске не хватает места.";
    case WriteCause::FolderGone:
        return "Папки страницы больше нет.";
    case WriteCause::Unknown:
        // Unknown falls to the empty text, as does any value outside the enum, so callers get no
        // sentence for it.
        break;
    }
    return {};
}

} // namespace

std::string writeReason(WriteCause cause, std::string_view systemText)
{
    const std::string_view said = causeText(cause);
    // With no sentence for the cause the system's text stands alone, with no system text the
    // sentence does, and with both the system's text follows the sentence in parentheses.
    if (said.empty()) {
        return std::string(systemText);
    }
    if (systemText.empty()) {
        return std::string(said);
    }
    return concat({said, " (", systemText, ")"});
}

std::string pageNotWritable(std::string_view fileName, WriteCause cause)
{
    // For Unknown, causeText is empty and the message goes from the file name straight to the
    // question of saving under another name.
    return concat({"Страницу «", fileName, "» нельзя записать на её место. ", causeText(cause),
                   "\nСохранить её под другим именем?"});
}

std::string writeFailed(std::string_view path, std::string_view reason)
{
    return concat(
        {"Не удалось записать файл:\n", path, "\n", reason, "\nФайл на диске остался прежним."});
}

std::string backupFailed(std::string_view backupPath, std::string_view reason)
{
    return concat({"Не удалось сохранить копию файла:\n", backupPath, "\n", reason,
                   "\nФайл не сохранён и остался прежним."});
}

std::string noBackupKept(std::string_view backupPath)
{
    // Unlike backupFailed, which says the file was not saved, this says the file was saved, only
    // without the copy.
    return concat({"Копия файла не сохранена:\n", backupPath,
                   "\nЭто ссылка на другой файл, и заменить её не удалось. Файл сохранён без "
                   "копии."});
}

std::string changedOnDisk(std::string_view path)
{
    // Ends in a question, so the user answers whether to overwrite.
    return concat({"Файл изменился на диске после того, как был открыт или сохранён:\n", path,
                   "\nПерезаписать его?"});
}

std::string changedOnBothSides(std::string_view path, std::string_view mine,
                               std::string_view theirs)
{
    // mine and theirs each take a line of their own between the path and the note on merging.
    return concat({"Страница изменилась и в редакторе, и на диске после того, как была открыта "
                   "или сохранена:\n",
                   path, "\n", mine, "\n", theirs,
                   "\n«Объединить» возьмёт изменения обеих сторон; страница запишется при "
                   "сохранении."});
}

std::string unsavedChanges(std::string_view fileName)
{
    return concat({"В файле «", fileName, "» есть несохранённые изменения. Сохранить их?"});
}

std::string versionNotKept(std::string_view folder, std::string_view reason)
{
    // The closing text says the page itself was saved and that this will not be said again while
    // the editor runs; keeping to that is for the caller.
    return concat({"Прежняя версия страницы не сохранена в папке версий:\n", folder, "\n", reason,
                   "\nСама страница сохранена. Пока редактор открыт, об этом больше не будет "
                   "сказано."});
}

std::string versionsFolderIsALink()
{
    // These short sentences carry no path and no line break.
    return "Это ссылка, а по ссылкам редактор версии не пишет.";
}

std::string versionsFolderIsAFile()
{
    return "На месте папки лежит файл.";
}

std::string versionsFolderNotMade()
{
    return "Папку не удалось создать или закрыть от других пользователей.";
}

std::string versionsOfAnotherPage()
{
    return "В папке лежат версии другой страницы.";
}

std::string tooLargeForAVersion(std::int64_t limitBytes)
{
    // Same whole-megabyte rounding as tooLarge.
    return concat(
        {"Страница на диске больше ", std::to_string(limitBytes / (1024 * 1024)), " МБ."});
}

} // namespace page::messages
