#include "window/text_area/cell_backgrounds.h"

#include "files/text_bridge.h"
#include "picture/cell_palette.h"
#include "window/text_area/cell_highlighter.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <string_view>

CellBackgrounds::CellBackgrounds(QPlainTextEdit* edit, CellHighlighter* highlighter)
    : QObject(edit), m_edit(edit), m_highlighter(highlighter)
{
    edit->viewport()->installEventFilter(this);
    followTextColour();
}

void CellBackgrounds::followTextColour()
{
    m_highlighter->setColourAllDigits(
        !cell_palette::ownDigitsReadable(m_edit->palette().color(QPalette::Text)));
}

bool CellBackgrounds::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested first: the edit's destructor still sends events here, when it is
    // no longer a QAbstractScrollArea whose viewport() may be called.
    switch (event->type()) {
    case QEvent::Paint:
        // The viewport's own background is filled before its paint event, and the text is
        // drawn after the filters have seen it: what is painted here lies between the two.
        if (watched == m_edit->viewport()) {
            paint(static_cast<QPaintEvent*>(event)->rect());
        }
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        if (watched == m_edit->viewport()) {
            followTextColour();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

namespace {

// Whether the digits and the comma of font, in its normal and its bold weight (which the
// marked cells use), are all equally wide, as in any font of fixed pitch.
bool cellCharactersEquallyWide(QFont font)
{
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    for (const QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
        font.setWeight(weight);
        const QFontMetricsF metrics(font);
        for (const char c : std::string_view("0123456789,")) {
            if (qAbs(metrics.horizontalAdvance(QLatin1Char(c)) - advance) > 0.01) {
                return false;
            }
        }
    }
    return true;
}

// Where each character of the cells on a line starts. QTextLine::cursorToX looks
// through the whole line on every call, which for every cell of a row adds up; where
// digits and commas are equally wide, two calls over the cells' span give them all
// (only the span: an indent of tabs, or text after the end of field, is wider).
class CellX {
public:
    // first and end: where the row's cells begin and end, in the block.
    CellX(const QTextLine& line, bool fixedPitch, int first, int end) : m_line(line)
    {
        m_first = std::max(first, line.textStart());
        const int last = std::min(end, line.textStart() + line.textLength());
        if (fixedPitch && last > m_first) {
            m_start = line.cursorToX(m_first);
            m_advance = (line.cursorToX(last) - m_start) / (last - m_first);
        }
    }

    [[nodiscard]] qreal at(int position) const
    {
        if (m_advance > 0) {
            return m_start + m_advance * (position - m_first);
        }
        return m_line.cursorToX(position);
    }

private:
    QTextLine m_line;
    int m_first = 0;
    qreal m_start = 0;
    qreal m_advance = 0; // 0: ask the line
};

} // namespace

void CellBackgrounds::paint(const QRect& exposed)
{
    QPainter painter(m_edit->viewport());
    painter.setClipRect(exposed);
    const bool fixedPitch = cellCharactersEquallyWide(m_edit->font());
    for (QTextBlock block = m_edit->cursorForPosition(QPoint(0, exposed.top())).block();
         block.isValid(); block = block.next()) {
        const QRect start = m_edit->cursorRect(QTextCursor(block));
        if (start.top() > exposed.bottom()) {
            break;
        }
        if (!block.isVisible() || !CellHighlighter::isGridRow(block)) {
            continue;
        }
        const QTextLayout* const layout = block.layout();
        if (layout->lineCount() == 0) {
            continue;
        }
        const QString text = block.text();
        level::scanGridRow(textView(text), m_cells);
        const QTextLine first = layout->lineAt(0);
        const QPointF origin(start.left() - first.cursorToX(0), start.top() - first.y());
        if (m_cells.empty()) {
            continue;
        }
        const int cellsStart = static_cast<int>(m_cells.front().offset);
        const int cellsEnd = static_cast<int>(m_cells.back().offset + m_cells.back().length);
        QTextLine line = first;
        CellX x(line, fixedPitch, cellsStart, cellsEnd);
        for (const level::GridCell& cell : m_cells) {
            const QColor background = cell_palette::backgroundFor(cell.code);
            if (!background.isValid()) {
                continue;
            }
            const int from = static_cast<int>(cell.offset);
            const int to = static_cast<int>(cell.offset + cell.length);
            if (from >= line.textStart() + line.textLength()) {
                line = layout->lineForTextPosition(from);
                x = CellX(line, fixedPitch, cellsStart, cellsEnd);
            }
            const qreal left = origin.x() + x.at(from);
            if (left > exposed.right()) {
                break; // the cells further on lie to the right of it too
            }
            // A cell broken over two lines (only where lines wrap) is painted on its first.
            const qreal right =
                origin.x() +
                (to <= line.textStart() + line.textLength() ? x.at(to) : line.naturalTextWidth());
            painter.fillRect(QRectF(left, origin.y() + line.y(), right - left, line.height()),
                             background);
        }
    }
}
