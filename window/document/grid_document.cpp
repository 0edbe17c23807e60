#include "window/document/grid_document.h"

#include "files/text_bridge.h"
#include "level/cells/cell_digits.h"
#include "level/field/edge_cells.h"
#include "level/field/wall_shadows.h"
#include "level/grid/array_level.h"
#include "level/grid/grid_update.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

bool standsAt(std::u16string_view text, std::size_t offset, std::string_view ascii)
{
    return offset <= text.size() && text.size() - offset >= ascii.size() &&
           std::equal(ascii.begin(), ascii.end(),
                      text.begin() + static_cast<std::ptrdiff_t>(offset),
                      [](char a, char16_t b) { return static_cast<char16_t>(a) == b; });
}

// Whether a line break stands between two edits in text order.
bool crossesLine(std::u16string_view text, const level::CellEdit& earlier,
                 const level::CellEdit& later)
{
    const std::size_t end = earlier.offset + earlier.before.size();
    return text.substr(end, later.offset - end).find(u'\n') != std::u16string_view::npos;
}

// The row whose line holds offset of the whole text.
std::size_t rowAt(const level::LocatedGrid& grid, std::size_t offset)
{
    const auto after = std::upper_bound(
        grid.rows.begin(), grid.rows.end(), offset,
        [](std::size_t at, const level::LocatedRow& row) { return at < row.lineOffset; });
    return after == grid.rows.begin() ? 0 : static_cast<std::size_t>(after - grid.rows.begin()) - 1;
}

} // namespace

GridDocument& GridDocument::of(QTextDocument* document)
{
    auto* found = document->findChild<GridDocument*>(QString(), Qt::FindDirectChildrenOnly);
    return found != nullptr ? *found : *new GridDocument(document);
}

GridDocument::GridDocument(QTextDocument* document) : QObject(document), m_document(document)
{
    connect(document, &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                const std::optional<GridRows> rows = follow(position, removed, added);
                emit changed(rows.value_or(m_applying.value_or(GridRows{})));
            });
}

std::optional<GridRows> GridDocument::follow(int position, int removed, int added)
{
    if (m_stale) {
        return std::nullopt;
    }
    m_stale = true;
    // A level in array form is one line: read afresh.
    if (m_grid.arrayForm) {
        return std::nullopt;
    }
    // The document counts its last, invisible paragraph end, which the plain text leaves
    // out, in a change that reaches it.
    const auto size = static_cast<qsizetype>(m_document->characterCount() - 1);
    const qsizetype at = position;
    const qsizetype gone = std::min<qsizetype>(removed, m_text.size() - at);
    const qsizetype come = std::min<qsizetype>(added, size - at);
    if (at < 0 || gone < 0 || come < 0 || m_text.size() - gone + come != size) {
        return std::nullopt;
    }
    // A text replaced whole (a page opened) is read when next asked for, not at once.
    constexpr qsizetype kLongChange = 65536;
    if (come > kLongChange && come > size / 2) {
        return std::nullopt;
    }
    QTextCursor cursor(m_document);
    cursor.setPosition(static_cast<int>(at));
    cursor.setPosition(static_cast<int>(at + come), QTextCursor::KeepAnchor);
    QString written = cursor.selectedText();
    if (written.size() != come) {
        return std::nullopt;
    }
    // As toPlainText() gives them.
    for (QChar& c : written) {
        switch (c.unicode()) {
        case QChar::ParagraphSeparator:
        case QChar::LineSeparator:
        case 0xFDD0: // a frame's beginning
        case 0xFDD1: // and end
            c = u'\n';
            break;
        case QChar::Nbsp:
            c = u' ';
            break;
        default:
            break;
        }
    }
    const QStringView replaced = QStringView(m_text).mid(at, gone);
    const auto lineBreaks = static_cast<std::size_t>(replaced.count(u'\n'));
    m_text.replace(at, gone, written);
    const std::optional<level::RowRange> rows =
        level::updateGrid(m_grid, textView(m_text),
                          {static_cast<std::size_t>(at), static_cast<std::size_t>(gone),
                           static_cast<std::size_t>(come), lineBreaks});
    // The text may hold the level's array now that it holds no grid: read afresh.
    if (m_grid.empty() && m_findArray) {
        return std::nullopt;
    }
    m_stale = false;
    return rows ? GridRows{rows->first, rows->end} : GridRows{};
}

void GridDocument::locateIfStale()
{
    if (!m_stale) {
        return;
    }
    // toPlainText() gives one character for each of the document's positions.
    m_text = m_document->toPlainText();
    m_grid = level::locateGrid(textView(m_text));
    if (m_grid.empty() && m_findArray) {
        if (const std::optional<ArrayPlace> array = m_findArray(textView(m_text))) {
            m_grid = level::locateArrayLevel(textView(m_text), array->start, array->sizes);
        }
    }
    m_stale = false;
}

void GridDocument::setArrayFinder(ArrayFinder finder)
{
    m_findArray = std::move(finder);
    relocate();
}

void GridDocument::relocate()
{
    m_stale = true;
    emit changed(GridRows{});
}

const level::LocatedGrid& GridDocument::grid()
{
    locateIfStale();
    return m_grid;
}

std::u16string_view GridDocument::text()
{
    locateIfStale();
    return textView(m_text);
}

std::optional<int> GridDocument::codeAt(level::CellPosition position)
{
    // Three digits at most: the eyedropper takes what the join would write, "007" as 7.
    const std::u16string_view digits = level::cellDigits(grid(), position, text());
    if (digits.size() > 3) {
        return std::nullopt;
    }
    return level::joinedCode(digits);
}

bool GridDocument::paint(const std::vector<level::CellPosition>& cells, const PaintChoice& choice,
                         level::CellPosition origin)
{
    const level::LocatedGrid& located = grid();
    if (choice.random) {
        if (const auto refusal = level::randomPaintRefusal(choice.random->codes)) {
            emit paintRefused(fromUtf8(*refusal));
            return false;
        }
        return edit(level::placeCodes(located, randomlyPainted(choice, cells), text()));
    }
    if (choice.ruleWall) {
        return edit(level::paintRuleWalls(located, cells, text()));
    }
    return edit(choice.stamp ? level::paintTiled(located, cells, origin, *choice.stamp, text())
                             : level::paintCells(located, cells, choice.code, text()));
}

bool GridDocument::fill(level::CellPosition start, const PaintChoice& choice)
{
    return paint(level::floodRegion(grid(), start, text()), choice, start);
}

bool GridDocument::lay(level::CellPosition topLeft, const level::Stamp& stamp)
{
    return edit(level::stampAt(grid(), topLeft, stamp, text()));
}

void GridDocument::beginStroke()
{
    m_strokeWrote = false;
}

void GridDocument::endStroke()
{
    m_strokeWrote.reset();
}

bool GridDocument::edit(std::vector<level::CellEdit> edits)
{
    if (!m_strokeWrote) {
        return apply(std::move(edits), Step::New);
    }
    const bool wrote = apply(std::move(edits), *m_strokeWrote ? Step::SameAsLast : Step::New);
    *m_strokeWrote = *m_strokeWrote || wrote;
    return wrote;
}

bool GridDocument::lastStepIsOurs() const
{
    return m_lastStep.revision == m_document->revision() &&
           m_lastStep.undoSteps == m_document->availableUndoSteps() &&
           m_document->availableRedoSteps() == 0;
}

bool GridDocument::apply(const std::vector<level::CellEdit>& edits, Step step)
{
    locateIfStale();
    // Copied only to drop edits: a fill of the whole field lists 34,500 of them.
    if (!level::breaksEdgeCells(m_grid, edits)) {
        return write(edits, step);
    }
    return apply(std::vector<level::CellEdit>(edits), step);
}

bool GridDocument::apply(std::vector<level::CellEdit>&& edits, Step step)
{
    locateIfStale();
    if (level::keepEdgeCells(m_grid, edits)) {
        emit edgeCellsKept();
    }
    return write(edits, step);
}

bool GridDocument::rewriteField(const std::vector<level::CellEdit>& edits,
                                const std::optional<SizesChange>& sizes)
{
    locateIfStale();
    return write(edits, Step::New, sizes);
}

bool GridDocument::writeOutsideGrid(const std::vector<level::CellEdit>& edits)
{
    locateIfStale();
    m_applying = GridRows{0, 0};
    const bool wrote = write(edits, Step::New);
    m_applying.reset();
    return wrote;
}

bool GridDocument::write(const std::vector<level::CellEdit>& edits, Step step,
                         const std::optional<SizesChange>& sizes)
{
    if (edits.empty() && !(sizes && sizes->changesSettings())) {
        return false;
    }
    const std::u16string_view text = textView(m_text);
    std::size_t end = 0;
    for (const level::CellEdit& edit : edits) {
        if (edit.offset < end || !standsAt(text, edit.offset, edit.before)) {
            return false;
        }
        end = edit.offset + edit.before.size();
    }

    if (!edits.empty() && !m_applying) {
        m_applying =
            GridRows{rowAt(m_grid, edits.front().offset), rowAt(m_grid, edits.back().offset) + 1};
    }
    // text and m_text stay as they are until the edit block ends: the document tells of its
    // changes (contentsChange, which brings them up to date and lets views read them) only
    // when the outermost edit block ends, after the last use of them below.
    QTextCursor cursor(m_document);
    if (step == Step::SameAsLast && lastStepIsOurs()) {
        cursor.joinPreviousEditBlock();
    } else {
        cursor.beginEditBlock();
    }
    std::optional<SettingsStep> settings;
    if (sizes) {
        settings.emplace(*m_document, *sizes);
    }
    // The edits of one line are written as one replacement of the stretch of the line
    // they span, the characters between them written back as they are: a fill of a whole
    // field is then one replacement a row instead of one a cell, which the document writes
    // and undoes many times faster. Line breaks are never replaced, so every line keeps
    // its block. From the last line back, so that the offsets still to come stay true.
    std::size_t last = edits.size();
    while (last > 0) {
        std::size_t first = last - 1;
        while (first > 0 && !crossesLine(text, edits[first - 1], edits[first])) {
            --first;
        }
        const std::size_t from = edits[first].offset;
        const std::size_t to = edits[last - 1].offset + edits[last - 1].before.size();
        QString replacement;
        replacement.reserve(static_cast<qsizetype>(to - from));
        std::size_t at = from;
        for (std::size_t i = first; i < last; ++i) {
            replacement.append(QStringView(m_text).mid(
                static_cast<qsizetype>(at), static_cast<qsizetype>(edits[i].offset - at)));
            replacement.append(QLatin1String(edits[i].after.data(),
                                             static_cast<qsizetype>(edits[i].after.size())));
            at = edits[i].offset + edits[i].before.size();
        }
        cursor.setPosition(static_cast<int>(from));
        cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
        cursor.insertText(replacement);
        last = first;
    }
    if (settings) {
        settings->close();
    }
    cursor.endEditBlock();
    m_applying.reset();
    m_lastStep = {m_document->revision(), m_document->availableUndoSteps()};
    if (settings) {
        settings->apply();
    }
    return true;
}
