/*
 * Checks two page helpers. folderUrl turns a folder path into a file URL that ends in a slash,
 * with characters outside a small unreserved set percent-escaped. withPreviewBase puts a base
 * element pointing at that URL right after the first head start tag, or right after a leading
 * doctype or at the very start when there is no such tag. Cases are written as UTF-8 literals and
 * passed through utf16 on both sides of each comparison. The last test runs a page through
 * readPage, the base insertion and writeParagraphs, to show that a page in a single-byte encoding
 * comes back in that encoding.
 */
#include "page/page_codec.h"
#include "page/preview_base.h"
#include "tests/core/case_name.h"
#include "tests/core/document_text.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

using document_text::documentText;
using document_text::utf16;

// One folder path and the URL expected for it. PrintTo prints only the name, so gtest reports a
// failing case by that name rather than by its raw bytes.
struct UrlCase {
    const char* name;
    std::string folder; // UTF-8
    std::string url;

    friend void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.name; }
};

class FolderUrl : public testing::TestWithParam<UrlCase> {};

TEST_P(FolderUrl, IsSafeInAnAttribute)
{
    EXPECT_EQ(page::folderUrl(utf16(GetParam().folder)), utf16(GetParam().url));
}

// Backslashes become forward slashes, and a drive letter gets a slash before it. A blank becomes
// %20. Each Cyrillic letter becomes two escaped UTF-8 bytes. Characters that would close an
// attribute or change a URL's meaning (quotes, angle brackets, ampersand, percent, hash, question
// mark, colon) are escaped. Hyphen, dot, underscore and tilde are kept. A trailing slash that is
// already there is not doubled.
INSTANTIATE_TEST_SUITE_P(
    Folders, FolderUrl,
    testing::Values(
        UrlCase{"UnixPath", "/home/user/igra", "file:///home/user/igra/"},
        UrlCase{"EndsInASlashAlready", "/home/user/igra/", "file:///home/user/igra/"},
        UrlCase{"Cyrillic", "/home/user/Игра", "file:///home/user/%D0%98%D0%B3%D1%80%D0%B0/"},
        UrlCase{"WindowsDriveAndBlanks", "C:\\Games\\My igra", "file:///C:/Games/My%20igra/"},
        UrlCase{"CharactersOfHtmlAndUrls", "/tmp/a\"b<c>d&e%f'g#h?i:j",
                "file:///tmp/a%22b%3Cc%3Ed%26e%25f%27g%23h%3Fi%3Aj/"},
        UrlCase{"UnreservedKept", "/tmp/a-b.c_d~e", "file:///tmp/a-b.c_d~e/"}),
    caseName);

struct BaseCase {
    const char* name;
    std::string page; // UTF-8
    std::string expected;

    friend void PrintTo(const BaseCase& c, std::ostream* os) { *os << c.name; }
};

class PreviewBase : public testing::TestWithParam<BaseCase> {};

// The element every case below expects. Its escapes are the UTF-8 bytes of the folder passed in
// the test body, so changing that folder means changing this string too.
const std::string kBase = "<base href=\"file:///home/user/%D0%B8%D0%B3%D1%80%D0%B0/\">";

TEST_P(PreviewBase, StandsRightAfterTheHeadTag)
{
    // The folder is the same for every case; only the page varies.
    EXPECT_EQ(page::withPreviewBase(utf16(GetParam().page), u"/home/user/игра"),
              utf16(GetParam().expected));
}

// The tag is matched in any letter case, with attributes, or with a line break before its closing
// bracket. Only the first head gets the element. A header tag and an unclosed "<head" do not
// count, so in those cases the element goes first. An empty page becomes the element alone. After
// a doctype, the element goes right after its closing bracket, keeping the doctype first.
INSTANTIATE_TEST_SUITE_P(
    Pages, PreviewBase,
    testing::Values(
        BaseCase{"Head", "<html><head><title>Кримбы</title></head>",
                 "<html><head>" + kBase + "<title>Кримбы</title></head>"},
        BaseCase{"HeadInCapitalsWithAttributes", "<HTML>\r\n<HEAD lang=\"ru\">\r\n<TITLE>",
                 "<HTML>\r\n<HEAD lang=\"ru\">" + kBase + "\r\n<TITLE>"},
        BaseCase{"HeadOnItsOwnLine", "<Head\n>x", "<Head\n>" + kBase + "x"},
        BaseCase{"FirstHeadOnly", "<head></head><head>", "<head>" + kBase + "</head><head>"},
        BaseCase{"HeaderIsNoHead", "<header>Кримбы</header>", kBase + "<header>Кримбы</header>"},
        BaseCase{"NoHead", "<p>Кримбы</p>", kBase + "<p>Кримбы</p>"},
        BaseCase{"UnclosedHead", "<p>x</p><head", kBase + "<p>x</p><head"},
        BaseCase{"EmptyPage", "", kBase},
        BaseCase{"DoctypeStaysFirst", "\n<!DOCTYPE html>\n<p>x</p>",
                 "\n<!DOCTYPE html>" + kBase + "\n<p>x</p>"}),
    caseName);

// The page's text as the editor holds it once opened; written back in its own encoding, the
// copy differs from the file only by the element.
TEST(PreviewBase, Windows1251PageKeepsItsEncoding)
{
    // Non-ASCII bytes in the page; the expected output must hold them byte for byte.
    const std::string krimby1251 = "\xCA\xF0\xE8\xEC\xE1\xFB";
    const std::string bytes = "<HTML>\r\n<HEAD><TITLE>" + krimby1251 + "</TITLE></HEAD>\r\n";
    // readPage returns a variant. If it holds anything other than OpenedPage, std::get throws
    // bad_variant_access and the test fails.
    const auto read = page::readPage(bytes);
    const auto& opened = std::get<page::OpenedPage>(read);
    // ASSERT stops here because the expected bytes below hold only if the page was read as
    // Windows-1251.
    ASSERT_EQ(opened.format.encoding, page::Encoding::Windows1251);

    // The Cyrillic folder name is escaped as UTF-8 in the URL whatever the page's encoding, so the
    // inserted element is plain ASCII and encodes the same in any single-byte encoding.
    const std::u16string copy = page::withPreviewBase(documentText(opened.text), u"C:/Игры/igra");
    // The text is encoded back with the format the page was read in. A std::string in the result
    // means the encoding succeeded.
    const auto written = page::writeParagraphs(copy, opened.format);
    ASSERT_TRUE(std::holds_alternative<std::string>(written));
    // The written page equals the input with only the element added after <HEAD>. The CRLF line
    // ends and the original bytes stay unchanged.
    EXPECT_EQ(std::get<std::string>(written),
              "<HTML>\r\n<HEAD><base href=\"file:///C:/%D0%98%D0%B3%D1%80%D1%8B/igra/\"><TITLE>" +
                  krimby1251 + "</TITLE></HEAD>\r\n");
}

} // namespace
