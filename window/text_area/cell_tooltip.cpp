#include "window/text_area/cell_tooltip.h"

#include "files/text_bridge.h"
#include "level/cells/cell_hint.h"
#include "level/grid/grid_row.h"
#include "window/text_area/cell_highlighter.h"

#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolTip>
#include <string>
#include <vector>

namespace {

struct CellUnderMouse {
    QTextBlock block;
    int index = -1; // of the character under the mouse, in its block
};

CellUnderMouse characterAt(const QPlainTextEdit& edit, QPoint position)
{
    const QTextCursor cursor = edit.cursorForPosition(position);
    const QRect caret = edit.cursorRect(cursor);
    if (position.y() < caret.top() || position.y() > caret.bottom()) {
        return {};
    }
    // The cursor stands at the character boundary nearest the mouse: the character under
    // the mouse is the one after it, or the one before when the mouse is left of it.
    int index = cursor.positionInBlock();
    if (position.x() < caret.x()) {
        --index;
    }
    return {cursor.block(), index};
}

std::int64_t rowInField(QTextBlock block)
{
    std::int64_t row = 1;
    for (block = block.previous(); block.isValid() && CellHighlighter::isGridRow(block);
         block = block.previous()) {
        ++row;
    }
    return row;
}

// The hint as the tooltip shows it: its lines broken between words to a readable width.
// (A rich text tooltip wraps by itself, but into a narrow column.)
QString wrappedForTooltip(const QString& hint)
{
    constexpr qsizetype kWidth = 60;
    QStringList lines;
    for (const QString& line : hint.split(QLatin1Char('\n'))) {
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            if (!current.isEmpty() && current.size() + 1 + word.size() > kWidth) {
                lines.append(current);
                current.clear();
            } else if (!current.isEmpty()) {
                current.append(QLatin1Char(' '));
            }
            current.append(word);
        }
        lines.append(current);
    }
    return lines.join(QLatin1Char('\n'));
}

struct HintAndPlace {
    QString hint; // empty where the mouse rests on no cell
    QRect place;  // of the cell's digits, in the viewport
};

HintAndPlace hintAndPlace(const QPlainTextEdit& edit, QPoint position)
{
    const CellUnderMouse under = characterAt(edit, position);
    if (under.index < 0 || !CellHighlighter::isGridRow(under.block)) {
        return {};
    }
    const QString text = under.block.text();
    std::vector<level::GridCell> cells;
    level::scanGridRow(textView(text), cells);
    const auto index = static_cast<std::size_t>(under.index);
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const level::GridCell& cell = cells[column];
        if (index < cell.offset || index >= cell.offset + cell.length) {
            continue;
        }
        // A grid row is ASCII, so its digits are their own UTF-8.
        const QString digits =
            text.mid(static_cast<qsizetype>(cell.offset), static_cast<qsizetype>(cell.length));
        const std::string hint = level::cellHint(
            rowInField(under.block), static_cast<std::int64_t>(column) + 1, digits.toStdString());

        QTextCursor cursor(under.block);
        cursor.setPosition(under.block.position() + static_cast<int>(cell.offset));
        const QRect first = edit.cursorRect(cursor);
        cursor.setPosition(cursor.position() + static_cast<int>(cell.length));
        const QRect end = edit.cursorRect(cursor);
        return {QString::fromStdString(hint),
                QRect(QPoint(first.left(), first.top()), QPoint(end.left(), first.bottom()))};
    }
    return {};
}

} // namespace

CellTooltip::CellTooltip(QPlainTextEdit* edit) : QObject(edit), m_edit(edit)
{
    edit->viewport()->installEventFilter(this);
}

QString CellTooltip::hintAt(const QPlainTextEdit& edit, QPoint position)
{
    return hintAndPlace(edit, position).hint;
}

bool CellTooltip::eventFilter(QObject* watched, QEvent* event)
{
    // The type first: the edit's own destructor still sends events here, when it is no
    // longer a QAbstractScrollArea whose viewport() may be called.
    if (event->type() != QEvent::ToolTip || watched != m_edit->viewport()) {
        return QObject::eventFilter(watched, event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    const HintAndPlace found = hintAndPlace(*m_edit, help->pos());
    if (found.hint.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), wrappedForTooltip(found.hint), m_edit->viewport(),
                           found.place);
    }
    return true;
}
