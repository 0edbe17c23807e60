/*
 * Tests, on a shown QPlainTextEdit with showCellKinds applied, that rows of comma-separated cell
 * codes get a background colour by kind and, for some codes, a digit format of their own, while
 * any other text stays plain. Two probes are used. shownFormat reads the format ranges the
 * colouring puts on a block's layout, and backgroundOn samples the painted viewport. They are
 * needed together because backgrounds are painted without leaving format ranges: a row of walls
 * alone has none. Each test gets a fresh editor from init, which must be exposed before pixels can
 * be grabbed. Edits, undo, line breaks, palette changes, copying and the CellTooltip hint under
 * the pointer are covered too.
 */
#include "level/commands/reference_texts.h"
#include "picture/cell_palette.h"
#include "window/text_area/cell_highlighter.h"
#include "window/text_area/cell_tooltip.h"
#include "window/text_area/cell_view.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

namespace {

// The text area holds lines; the core's CR LF becomes a line break.
QString linesOf(const std::string& coreText)
{
    // Without this replacement, setPlainText would keep a stray CR at the end of each line, and
    // that character could stop a line from being taken as a grid row.
    QString text = QString::fromStdString(coreText);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// The cell code listing followed by the help text, in one string. It is many lines of prose and
// numbers that must never be taken for grid rows.
QString referenceTexts()
{
    std::string text;
    level::appendCellCodesText(text);
    level::appendHelpText(text);
    return linesOf(text);
}

// The format shown on the character at index of block, if the colouring gives it one.
std::optional<QTextCharFormat> shownFormat(const QTextBlock& block, int index)
{
    // Range ends are exclusive: a range with start 3 and length 2 covers indexes 3 and 4 only. The
    // first range covering index wins.
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (index >= range.start && index < range.start + range.length) {
            return range.format;
        }
    }
    return std::nullopt;
}

// Whether any line is taken for a grid row or has digits of their own look.
bool anyBlockShownAsGrid(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A line counts if it is classified as a row, or if any format range was laid on it. This
        // also catches a line that is formatted but not classified.
        if (CellHighlighter::isGridRow(block) || !block.layout()->formats().isEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace

class CellViewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cellsShowTheColourOfTheirKind_data();
    void cellsShowTheColourOfTheirKind();
    void shadesFollowTheCode();
    void digitsStayReadableOnEveryBackground();
    void lightTextOfADarkThemeGivesEveryColouredCellItsDigits();
    void backgroundsFollowTheCellsInAProportionalFont();
    void textThatIsNoGridRowStaysPlain_data();
    void textThatIsNoGridRowStaysPlain();
    void onlyTheGridAmongOtherTextIsColoured();
    void anIndentedGridEndingInScriptIsColoured();
    void anEditedCellChangesColourAndUndoBringsItBack();
    void breakingAndJoiningLinesRecolourBoth();
    void aCellWithALookOfItsOwnMovesWithItsLine();
    void colouringChangesNoTextNoUndoAndNoClipboard();
    void aDocumentFilledBeforehandIsColoured();
    void hintGivesRowColumnAndMeaning_data();
    void hintGivesRowColumnAndMeaning();
    void hoveringShowsTheHintAsATooltip();

private:
    // The viewport point at the middle of the character at index of block number.
    QPoint pointOnCharacter(int blockNumber, int index) const;
    // The colour shown behind the character at index of block number, just above its
    // glyph.
    QColor backgroundOn(int blockNumber, int index) const;

    // Recreated in init and destroyed in cleanup, so no colouring, palette or text carries over
    // from one test to the next.
    std::unique_ptr<QPlainTextEdit> m_edit;
};

void CellViewTest::init()
{
    m_edit = std::make_unique<QPlainTextEdit>();
    // Without wrapping, each row is one visual line, so cursor rectangles along a block stay on
    // one y.
    m_edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A fixed font keeps every character the same width, so indexes line up with cells. The
    // proportional font test sets its own font.
    m_edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_edit->resize(900, 400);
    // Colouring is attached before the text is set here; aDocumentFilledBeforehandIsColoured
    // covers the opposite order.
    showCellKinds(m_edit.get());
    m_edit->show();
    // grab() needs a window that has really been painted, so the test waits for exposure before
    // any test runs.
    QVERIFY(QTest::qWaitForWindowExposed(m_edit.get()));
}

void CellViewTest::cleanup()
{
    m_edit.reset();
}

QPoint CellViewTest::pointOnCharacter(int blockNumber, int index) const
{
    const QTextBlock block = m_edit->document()->findBlockByNumber(blockNumber);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + index);
    const QRect left = m_edit->cursorRect(cursor);
    cursor.setPosition(block.position() + index + 1);
    const QRect right = m_edit->cursorRect(cursor);
    // The midpoint of the left edges of the carets before and after the character. If a character
    // spans x 20 to 28, this gives x 24 at the line's middle height.
    return {(left.left() + right.left()) / 2, left.center().y()};
}

QColor CellViewTest::backgroundOn(int blockNumber, int index) const
{
    const QTextBlock block = m_edit->document()->findBlockByNumber(blockNumber);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + index);
    // One pixel below the top of the caret rectangle, above where the digits are drawn, so the
    // sampled pixel is the background and not glyph ink.
    const QPoint point(pointOnCharacter(blockNumber, index).x(),
                       m_edit->cursorRect(cursor).top() + 1);
    // Renders the whole viewport each call, so the colour is what is painted, whatever mechanism
    // paints it.
    return m_edit->viewport()->grab().toImage().pixelColor(point);
}

void CellViewTest::cellsShowTheColourOfTheirKind_data()
{
    QTest::addColumn<QString>("cell");
    // The same invalid colour means two different things: an invalid background expects the Base
    // colour; an invalid digits value expects no format range at all.
    QTest::addColumn<QColor>("background"); // invalid: shown plain
    QTest::addColumn<QColor>("digits");
    QTest::addColumn<bool>("standsOut"); // bold and underlined

    const QColor plain;
    // Also invalid: the cell keeps the text area's own digit colour, so no format range is
    // expected on it.
    const QColor own; // the text area's own digits
    const QColor white(0xFFFFFF);
    const QColor red(0xC00000);
    const QColor wall(0x939393);
    const QColor bigStone(0xA97B52);
    const QColor smallStone(0xDDBF9B);
    const QColor dung(0xA8A23A);
    const QColor burrow(0xFFB84D);
    const QColor deadLittleBug(0x8C1C1C);
    const QColor bigBug(0x6A2C91);

    QTest::newRow("01 free space") << QStringLiteral("01") << plain << plain << false;
    QTest::newRow("1 free space") << QStringLiteral("1") << plain << plain << false;
    QTest::newRow("02 wall") << QStringLiteral("02") << wall << own << false;
    QTest::newRow("06 wall") << QStringLiteral("06") << wall << own << false;
    QTest::newRow("07 big stone") << QStringLiteral("07") << bigStone << own << false;
    QTest::newRow("10 big stone") << QStringLiteral("10") << bigStone << own << false;
    QTest::newRow("11 small stone") << QStringLiteral("11") << smallStone << own << false;
    QTest::newRow("12 water") << QStringLiteral("12") << QColor(0x4A96E0) << own << false;
    QTest::newRow("23 water") << QStringLiteral("23") << QColor(0xD8EBFB) << own << false;
    QTest::newRow("24 bush") << QStringLiteral("24") << QColor(0x1F8466) << own << false;
    QTest::newRow("26 bush") << QStringLiteral("26") << QColor(0xA6DEC8) << own << false;
    QTest::newRow("27 dung") << QStringLiteral("27") << dung << own << false;
    QTest::newRow("29 dung") << QStringLiteral("29") << dung << own << false;
    QTest::newRow("30 burrow") << QStringLiteral("30") << burrow << own << false;
    QTest::newRow("45 dead little bug") << QStringLiteral("45") << deadLittleBug << white << false;
    QTest::newRow("48 dead little bug") << QStringLiteral("48") << deadLittleBug << white << false;
    QTest::newRow("49 big bug") << QStringLiteral("49") << bigBug << white << false;
    QTest::newRow("69 big bug") << QStringLiteral("69") << bigBug << white << false;
    // These codes fall into none of the kinds listed above, including leading-zero forms such as
    // 00 and 010. They are all expected on white, with red, bold, underlined digits.
    for (const char* code :
         {"31", "32", "33", "44", "00", "0", "50", "68", "70", "99", "100", "010", "999"}) {
        QTest::newRow(code) << QString::fromLatin1(code) << white << red << true;
    }
}

void CellViewTest::cellsShowTheColourOfTheirKind()
{
    QFETCH(QString, cell);
    QFETCH(QColor, background);
    QFETCH(QColor, digits);
    QFETCH(bool, standsOut);

    // The cell between two walls of a last row, so that its offset is 3.
    m_edit->setPlainText(QStringLiteral("02,") + cell + QStringLiteral(",04,999"));
    const QTextBlock row = m_edit->document()->firstBlock();
    const int size = static_cast<int>(cell.size());
    const QColor base = m_edit->palette().color(QPalette::Base);

    // The first and last digit are both checked, so the colour must span the whole cell, not just
    // one character.
    QCOMPARE(backgroundOn(0, 3), background.isValid() ? background : base);
    QCOMPARE(backgroundOn(0, 3 + size - 1), background.isValid() ? background : base);
    // The digits only: the commas around the cell and the end of field stay plain.
    QCOMPARE(backgroundOn(0, 2), base);
    QCOMPARE(backgroundOn(0, 3 + size), base);
    QCOMPARE(backgroundOn(0, static_cast<int>(row.text().size()) - 1), base);

    const auto format = shownFormat(row, 3);
    QCOMPARE(format.has_value(), digits.isValid());
    if (format) {
        QCOMPARE(format->foreground().color(), digits);
        QCOMPARE(format->fontUnderline(), standsOut);
        // Bold is expected either for codes that stand out or for formatted codes ending in 9. In
        // this table that means 49 and 69, but not 45 or 48.
        QCOMPARE(format->fontWeight() == QFont::Bold, standsOut || cell.endsWith(QLatin1Char('9')));
        // Only the digits carry the format. The commas on either side must stay without one.
        QVERIFY(shownFormat(row, 3 + size - 1));
        QVERIFY(!shownFormat(row, 2));
        QVERIFY(!shownFormat(row, 3 + size));
    }
}

void CellViewTest::shadesFollowTheCode()
{
    m_edit->setPlainText(
        QStringLiteral("12,13,14,15,16,17,18,19,20,21,22,23,\n24,25,26,\n49,69,45,"));
    const auto backgroundAt = [this](int blockNumber, int cell) {
        // Every cell here is two digits plus a comma, so cell n begins at index 3n.
        return backgroundOn(blockNumber, 3 * cell);
    };
    // The water lighter as the code rises, the bush darker the denser (the lower).
    for (int cell = 1; cell < 12; ++cell) {
        // Lightness must rise strictly from 12 up to 23, so no two neighbouring water codes may
        // share a shade.
        QVERIFY2(backgroundAt(0, cell).lightness() > backgroundAt(0, cell - 1).lightness(),
                 qPrintable(QString::number(12 + cell)));
    }
    // The bush runs 24 darkest to 26 lightest.
    QVERIFY(backgroundAt(1, 0).lightness() < backgroundAt(1, 1).lightness());
    QVERIFY(backgroundAt(1, 1).lightness() < backgroundAt(1, 2).lightness());
    // Both big bugs share their colour, and it is none of the dead little bug's.
    QCOMPARE(backgroundAt(2, 0), backgroundAt(2, 1));
    QVERIFY(backgroundAt(2, 0) != backgroundAt(2, 2));
}

void CellViewTest::backgroundsFollowTheCellsInAProportionalFont()
{
    // Where digits and commas differ in width, each cell's place is asked of the layout.
    m_edit->setFont(QFont(QStringLiteral("DejaVu Sans")));
    // Indexes are: 02 at 0–1, 11 at 3–4, 1 at 6, 04 at 8–9 and 11–12, and 999 from 14. So 6 (free
    // space) and the commas at 2 and 13 stay Base.
    m_edit->setPlainText(QStringLiteral("02,11,1,04,04,999"));
    const QColor base = m_edit->palette().color(QPalette::Base);
    QCOMPARE(backgroundOn(0, 2), base);
    QCOMPARE(backgroundOn(0, 3), QColor(0xDDBF9B));
    QCOMPARE(backgroundOn(0, 6), base);
    QCOMPARE(backgroundOn(0, 8), QColor(0x939393));
    // Index 12 is the second digit of the second wall, far enough along that an estimate from
    // digit widths alone would drift.
    QCOMPARE(backgroundOn(0, 12), QColor(0x939393));
    QCOMPARE(backgroundOn(0, 13), base);
}

namespace {

// The contrast ratio of two colours as the web's accessibility guidelines define it.
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) {
            // The sRGB transfer curve: values up to 0.03928 are linear, others follow the 2.4
            // power.
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Ranges from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void CellViewTest::digitsStayReadableOnEveryBackground()
{
    // A digit format without a foreground brush leaves the text area's own Text colour showing, so
    // that colour is the one to test.
    const QColor ownDigits = m_edit->palette().color(QPalette::Text);
    // Works on the palette functions directly, not on painted pixels, so every code from 0 to 100
    // is checked in one pass.
    for (int code = 0; code <= 100; ++code) {
        const level::CellCode cellCode = level::classifyCellCode(code);
        const QColor background = cell_palette::backgroundFor(cellCode);
        // Codes shown plain, such as free space, have no background to read against.
        if (!background.isValid()) {
            continue;
        }
        const QTextCharFormat& digits = cell_palette::digitsFormatFor(cellCode);
        const QColor digitsColour = digits.hasProperty(QTextFormat::ForegroundBrush)
                                        ? digits.foreground().color()
                                        : ownDigits;
        // The contrast is a ratio, so 4.5 means the digits' luminance plus 0.05 is at least 4.5
        // times the background's plus 0.05, or the other way round.
        QVERIFY2(contrast(digitsColour, background) >= 4.5, qPrintable(QString::number(code)));
    }
}

void CellViewTest::lightTextOfADarkThemeGivesEveryColouredCellItsDigits()
{
    m_edit->setPlainText(QStringLiteral("02,12,01,04,"));
    const QTextBlock row = m_edit->document()->firstBlock();
    // With the default light palette, water keeps the text area's own digits, so it gets no format
    // range.
    QVERIFY(!shownFormat(row, 3));

    QPalette dark = m_edit->palette();
    dark.setColor(QPalette::Base, QColor(0x202020));
    dark.setColor(QPalette::Text, QColor(0xEEEEEE));
    m_edit->setPalette(dark);
    // Once the Text colour is light, water and wall both get black digits as a format. The
    // colouring must react to setPalette without the text changing.
    QCOMPARE(shownFormat(row, 3)->foreground().color(), QColor(Qt::black));
    QCOMPARE(shownFormat(row, 0)->foreground().color(), QColor(Qt::black));
    QVERIFY(!shownFormat(row, 6)); // free space keeps the text area's own digits

    // Returning to the default palette must remove those formats again.
    m_edit->setPalette(QPalette());
    QVERIFY(!shownFormat(row, 3));
}

void CellViewTest::textThatIsNoGridRowStaysPlain_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("array form") << QStringLiteral("urr=array (2,1,4,2,12,4,999)");
    QTest::newRow("reference texts") << referenceTexts();
    // Each remaining row differs from a grid row in one way only: a missing final comma, a blank,
    // a trailing ";", or too great a length.
    QTest::newRow("no comma after the last cell") << QStringLiteral("02,01,04");
    QTest::newRow("blank between cells") << QStringLiteral("02, 49,04,");
    QTest::newRow("text after the cells") << QStringLiteral("02,49,04,;");
    QTest::newRow("row longer than any grid row")
        << QStringLiteral("49,").repeated(CellHighlighter::kLongestRow / 3 + 1);
}

void CellViewTest::textThatIsNoGridRowStaysPlain()
{
    QFETCH(QString, text);
    m_edit->setPlainText(text);
    QVERIFY(!anyBlockShownAsGrid(*m_edit->document()));
}

void CellViewTest::onlyTheGridAmongOtherTextIsColoured()
{
    // The second row has a blank after 999, yet it is still expected to count as a row.
    m_edit->setPlainText(referenceTexts() + QStringLiteral("02,49,04,\n02,30,04,999 \n") +
                         referenceTexts());
    const QTextDocument& document = *m_edit->document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Only these two inserted lines begin with "02,", so the prefix tells exactly which lines
        // must be rows.
        const bool gridRow = block.text().startsWith(QStringLiteral("02,"));
        QCOMPARE(CellHighlighter::isGridRow(block), gridRow);
        // Format ranges are expected only on the row holding 49. The burrow row has backgrounds
        // only.
        QCOMPARE(!block.layout()->formats().isEmpty(),
                 gridRow && block.text().contains(QStringLiteral("49")));
    }
}

void CellViewTest::anIndentedGridEndingInScriptIsColoured()
{
    // As the split leaves an array that the game's page indents and ends with ";".
    m_edit->setPlainText(QStringLiteral("\t\t02,49,04,\n02,12,04,999);\n"));
    const QTextDocument& document = *m_edit->document();
    QVERIFY(CellHighlighter::isGridRow(document.firstBlock()));
    QVERIFY(CellHighlighter::isGridRow(document.firstBlock().next()));
    QVERIFY(shownFormat(document.firstBlock(), 5)); // the big bug
    QCOMPARE(backgroundOn(0, 2), QColor(0x939393));
    QCOMPARE(backgroundOn(0, 7), m_edit->palette().color(QPalette::Base));
    QCOMPARE(backgroundOn(0, 9), QColor(0x939393));
    QCOMPARE(backgroundOn(1, 3), QColor(0x4A96E0));
    QCOMPARE(backgroundOn(1, 10), m_edit->palette().color(QPalette::Base));
}

void CellViewTest::anEditedCellChangesColourAndUndoBringsItBack()
{
    m_edit->setPlainText(QStringLiteral("02,01,04,\n02,01,04,999"));
    const QTextBlock row = m_edit->document()->firstBlock();
    const QColor base = m_edit->palette().color(QPalette::Base);
    QCOMPARE(backgroundOn(0, 3), base);

    // Typed as a user types: select the cell's digits and overwrite them.
    QTextCursor cursor(row);
    // Selects indexes 3 to 5, the digits of 01, so the typed characters replace them exactly as an
    // overwrite.
    cursor.setPosition(3);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    m_edit->setTextCursor(cursor);
    QTest::keyClicks(m_edit.get(), QStringLiteral("30"));
    QCOMPARE(row.text(), QStringLiteral("02,30,04,"));
    QCOMPARE(backgroundOn(0, 3), QColor(0xFFB84D));

    // A letter typed into the row makes it no grid row: plain again.
    QTest::keyClicks(m_edit.get(), QStringLiteral("x"));
    QVERIFY(!CellHighlighter::isGridRow(m_edit->document()->firstBlock()));
    QCOMPARE(backgroundOn(0, 0), base);

    // After undo, both the text and the colouring must come back: the wall at 0, and free space at
    // 3 left plain.
    m_edit->undo();
    m_edit->undo();
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("02,01,04,\n02,01,04,999"));
    QCOMPARE(backgroundOn(0, 3), base);
    QCOMPARE(backgroundOn(0, 0), QColor(0x939393));
}

void CellViewTest::breakingAndJoiningLinesRecolourBoth()
{
    m_edit->setPlainText(QStringLiteral("02,49,04,999"));
    QTextCursor cursor(m_edit->document());
    cursor.setPosition(6); // after "02,49,"
    m_edit->setTextCursor(cursor);
    // Splits the row into "02,49," and "04,999". Both new lines must be reclassified and
    // recoloured.
    QTest::keyClick(m_edit.get(), Qt::Key_Return);
    const QTextDocument& document = *m_edit->document();
    QCOMPARE(document.blockCount(), 2);
    QVERIFY(shownFormat(document.firstBlock(), 3)); // the big bug
    QVERIFY(CellHighlighter::isGridRow(document.lastBlock()));
    // The second line holds only a wall and the end of the field: a row with a background but no
    // format range.
    QVERIFY(document.lastBlock().layout()->formats().isEmpty());
    QCOMPARE(backgroundOn(1, 0), QColor(0x939393));

    // The caret sits at the start of the second line, so Backspace joins the two lines again. The
    // only range left is the big bug's, and 04 returns to index 6.
    QTest::keyClick(m_edit.get(), Qt::Key_Backspace);
    QCOMPARE(document.blockCount(), 1);
    QVERIFY(CellHighlighter::isGridRow(document.firstBlock()));
    QCOMPARE(document.firstBlock().layout()->formats().size(), 1);
    QCOMPARE(backgroundOn(0, 6), QColor(0x939393));
}

void CellViewTest::aCellWithALookOfItsOwnMovesWithItsLine()
{
    m_edit->setPlainText(QStringLiteral("02,04,49,999"));
    QTextCursor cursor(m_edit->document());
    // After the split, 49 starts the second line. Its format must go from index 6 of the first
    // line to index 0 of the second.
    cursor.setPosition(6); // before "49"
    m_edit->setTextCursor(cursor);
    QTest::keyClick(m_edit.get(), Qt::Key_Return);
    const QTextDocument& document = *m_edit->document();
    QVERIFY(document.firstBlock().layout()->formats().isEmpty());
    QVERIFY(shownFormat(document.lastBlock(), 0));
    QVERIFY(!shownFormat(document.lastBlock(), 3));
}

void CellViewTest::colouringChangesNoTextNoUndoAndNoClipboard()
{
    // Mixes a heading, a blank line and a grid, to check that colouring the grid touches neither
    // the text nor the editor's state.
    const QString text = QStringLiteral("Игровое поле 3 x 2\n\n02,49,04,\n02,31,04,999");
    m_edit->setPlainText(text);
    QVERIFY(anyBlockShownAsGrid(*m_edit->document()));
    QCOMPARE(m_edit->toPlainText(), text);
    // Colouring must not count as an edit: no undo step and no modified flag after setPlainText.
    QVERIFY(!m_edit->document()->isUndoAvailable());
    QVERIFY(!m_edit->document()->isModified());

    m_edit->selectAll();
    m_edit->copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), text);
    // The wall colour must not reach the copied HTML, so backgrounds are not stored in the
    // document's character formats.
    QVERIFY(!copied->html().contains(QStringLiteral("#939393"), Qt::CaseInsensitive));
}

void CellViewTest::aDocumentFilledBeforehandIsColoured()
{
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("02,49,04,999"));
    // The text is already set when colouring is attached. Existing lines must be coloured without
    // any edit.
    showCellKinds(&edit);
    QVERIFY(shownFormat(edit.document()->firstBlock(), 3));
    QVERIFY(CellHighlighter::isGridRow(edit.document()->firstBlock()));
}

void CellViewTest::hintGivesRowColumnAndMeaning_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("hint");

    // The expected wall meaning is the text from cellCodeMeaning(2) with its first character
    // dropped.
    const QString wall = QString::fromStdString(std::string(level::cellCodeMeaning(2)).substr(1));
    QTest::newRow("first cell of the grid")
        << 2 << 0 << QStringLiteral("Ряд 1, столбец 1: 02\n") + wall;
    // Index 4 is the second digit of 49, and any digit of a cell gives that cell's hint.
    QTest::newRow("second digit of the big bug")
        << 3 << 4
        << QStringLiteral("Ряд 2, столбец 2: 49\n49 - ориентация вверх, левый верхний угол жука.");
    QTest::newRow("cell of no meaning")
        << 3 << 6 << QStringLiteral("Ряд 2, столбец 3: 57\nЭто число ничего не означает в игре.");
    // The prose line and the blank line break the grid, so 25 starts a new grid at row 1.
    QTest::newRow("second grid counts its own rows")
        << 6 << 1
        << QStringLiteral(
               "Ряд 1, столбец 1: 25\n24-26 - куст  (чем ниже номер, тем более густой).");
    QTest::newRow("comma") << 3 << 2 << QString();
    QTest::newRow("end of field") << 3 << 10 << QString();
    QTest::newRow("heading") << 0 << 1 << QString();
    // Index 12 lies past the nine characters of "02,01,04,".
    QTest::newRow("past the end of the row") << 2 << 12 << QString();
}

void CellViewTest::hintGivesRowColumnAndMeaning()
{
    QFETCH(int, line);
    QFETCH(int, index);
    QFETCH(QString, hint);

    m_edit->setPlainText(
        QStringLiteral("Игровое поле 3 x 2\n\n02,01,04,\n02,49,57,999\nтекст\n\n25,"));
    // The point comes from pointOnCharacter, so the lookup goes from viewport position back to a
    // cell.
    QCOMPARE(CellTooltip::hintAt(*m_edit, pointOnCharacter(line, index)), hint);
}

void CellViewTest::hoveringShowsTheHintAsATooltip()
{
    m_edit->setPlainText(QStringLiteral("02,01,04,\n02,49,04,999"));
    QWidget* const viewport = m_edit->viewport();
    const auto hover = [viewport](QPoint point) {
        // A ToolTip help event carries both the local and the global point, as the platform would
        // send it when the pointer rests.
        QHelpEvent event(QEvent::ToolTip, point, viewport->mapToGlobal(point));
        QApplication::sendEvent(viewport, &event);
    };

    hover(pointOnCharacter(1, 3));
    // QTRY_VERIFY polls, since the tooltip may appear after the event has returned.
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains(QStringLiteral("Ряд 2, столбец 2: 49")));
    QVERIFY(QToolTip::text().contains(QStringLiteral("левый верхний угол жука")));

    // Hovering a comma gives an empty hint, and the tooltip showing the hint is expected to close.
    hover(pointOnCharacter(1, 2)); // a comma
    QTRY_VERIFY(!QToolTip::isVisible());
}

QTEST_MAIN(CellViewTest)
#include "cell_view_test.moc"
