/*
 * Side panel for choosing what the map paints with. It lists cell codes under one bold heading per
 * kind, a wall whose shadow follows a rule, and 2 × 2 stamps, each entry carrying its choice in
 * item data roles. A label above shows the current choice in a fixed number of lines. The
 * «Случайно» box switches the list to multi-selection, disables entries that cannot be painted at
 * random, and shows a weights table. m_choice is the choice last emitted by choiceChanged,
 * m_plainChoice the last single choice, restored when random mode is left, and m_weights each
 * code's weight.
 */
#include "window/map/map_palette.h"

#include "files/text_bridge.h"
#include "level/cells/cell_codes.h"
#include "level/field/scatter_codes.h"
#include "level/field/wall_shadows.h"
#include "picture/cell_image.h"
#include "window/map/random_weights.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>
#include <array>

namespace {

// Side in pixels of an entry's colour icon.
constexpr int kSwatch = 16;

struct StampEntry {
    const char* name;
    level::Stamp stamp;
};
// kStampRole stores an entry's index in this array, so the order here is part of the item data.
const std::array<StampEntry, 3> kStamps = {{
    {"Большой камень", level::kBigStone},
    {"Большая лужица 1", level::kBigPuddleOne},
    {"Большая лужица 2", level::kBigPuddleTwo},
}};

// Codes of these two kinds get no entry, so a choice of such a code has no list item to make
// current.
bool isOffered(level::CellKind kind)
{
    return kind != level::CellKind::NotToBePlaced && kind != level::CellKind::NoMeaning;
}

QString meaningLine(int code)
{
    return QString::fromUtf8(level::cellCodeMeaning(code)).trimmed();
}

// The icon is split into four quarters. A stamp shows its four codes' colours in their own places,
// and a plain code fills all four with one colour.
QIcon swatch(const PaintChoice& choice)
{
    QPixmap pixmap(kSwatch, kSwatch);
    QPainter painter(&pixmap);
    const int half = kSwatch / 2;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            const int code = choice.stamp ? choice.stamp->codes[static_cast<std::size_t>(row)]
                                                               [static_cast<std::size_t>(column)]
                                          : choice.code;
            painter.fillRect(column * half, row * half, half, half,
                             QColor(cell_image::colourOf(level::classifyCellCode(code))));
        }
    }
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, kSwatch - 1, kSwatch - 1);
    return QIcon(pixmap);
}

QString codeText(int code)
{
    return QString::fromStdString(level::gridDigits(code));
}

// The stamp's four codes in reading order, top row then bottom row: "name (a b / c d)".
QString stampText(const StampEntry& entry)
{
    const auto& codes = entry.stamp.codes;
    return QString::fromUtf8(entry.name) + QStringLiteral(" (%1 %2 / %3 %4)")
                                               .arg(codeText(codes[0][0]), codeText(codes[0][1]),
                                                    codeText(codes[1][0]), codeText(codes[1][1]));
}

// Headings carry none of these roles; only entries made by addChoice do.
constexpr int kChoiceRole = Qt::UserRole;
constexpr int kStampRole = Qt::UserRole + 1; // index into kStamps, or -1
constexpr int kRuleWallRole = Qt::UserRole + 2;
// Why «Случайно» does not offer the entry; empty where it does.
constexpr int kNotRandomRole = Qt::UserRole + 3;

// The rule wall's entry, first under the walls' meaning line.
const QString kRuleWallText = QStringLiteral("Стена (тень по правилу)");
// Its code matches the plain no-shadow entry; the ruleWall flag is what tells the two apart when
// choices are compared.
const PaintChoice kRuleWall{.code = level::kNoShadow, .stamp = {}, .ruleWall = true};

// Rebuilds the entry's choice from its roles; stamp index -1 means no stamp, and random is always
// left empty.
PaintChoice choiceOf(const QListWidgetItem& item)
{
    PaintChoice choice{.code = item.data(kChoiceRole).toInt(), .stamp = {}};
    const int stamp = item.data(kStampRole).toInt();
    if (stamp >= 0) {
        choice.stamp = kStamps[static_cast<std::size_t>(stamp)].stamp;
    }
    choice.ruleWall = item.data(kRuleWallRole).toBool();
    return choice;
}

// Headings are given only ItemIsEnabled, so they are never selectable and are skipped wherever
// entries are sought.
bool isChoice(const QListWidgetItem& item)
{
    return (item.flags() & Qt::ItemIsSelectable) != 0;
}

// Why «Случайно» does not paint with choice; empty where it does.
QString notRandomText(const PaintChoice& choice)
{
    // Stamps and the rule wall are always refused in random mode; a plain code is refused only
    // where level::randomCodeRefusal gives a reason.
    if (choice.stamp) {
        return QStringLiteral("Штампы 2 × 2 в режиме «Случайно» не рисуются: снимите «Случайно», "
                              "чтобы класть их.");
    }
    if (choice.ruleWall) {
        return QStringLiteral("Стена по правилу в режиме «Случайно» не рисуется: выберите коды "
                              "стен 02–06.");
    }
    const std::optional<std::string> refusal = level::randomCodeRefusal(choice.code);
    return refusal ? fromUtf8(*refusal) : QString();
}

// A reason to refuse the whole set of codes comes before the list. Otherwise each code is listed,
// with its weight only where the weight is not 1, e.g. codes A weight 1 and B weight 3 give
// "Рисуем случайно: A, B (вес 3)".
QString randomText(const RandomCodes& random)
{
    if (const auto refusal = level::randomPaintRefusal(random.codes)) {
        return fromUtf8(*refusal);
    }
    QStringList codes;
    for (const level::WeightedCode& code : random.codes) {
        codes.append(code.weight == 1
                         ? codeText(code.code)
                         : QStringLiteral("%1 (вес %2)").arg(codeText(code.code)).arg(code.weight));
    }
    return QStringLiteral("Рисуем случайно: ") + codes.join(QStringLiteral(", "));
}

// What the label above the list says of choice.
QString choiceText(const PaintChoice& choice)
{
    if (choice.random) {
        return randomText(*choice.random);
    }
    // A stamp not found in kStamps gets an empty label.
    if (choice.stamp) {
        for (const StampEntry& entry : kStamps) {
            if (entry.stamp == *choice.stamp) {
                return QStringLiteral("Рисуем штампом: ") + stampText(entry);
            }
        }
        return {};
    }
    if (choice.ruleWall) {
        return QStringLiteral("Рисуем: ") + kRuleWallText +
               QStringLiteral(" — тень вправо (02), вниз (03), влево (04) или вверх (05), на "
                              "первую сторону, где рядом в поле не стена; нет такой — 06");
    }
    // The meaning is appended only where the code has one, so an unknown code shows its digits
    // alone.
    const QString meaning = meaningLine(choice.code);
    return QStringLiteral("Рисуем кодом ") + codeText(choice.code) +
           (meaning.isEmpty() ? QString() : QStringLiteral(": ") + meaning);
}

// The lines the label shows above the list.
constexpr int kLabelLines = 3;

// text broken into lines of width at most, as word wrap breaks it, and no more than lines of
// them: the last one cut short with "…" where the text goes on.
QString fitInLines(const QString& text, const QFont& font, int width, int lines)
{
    // Breaks text the same way the label's word wrap does, so the lines kept are the lines the
    // label would show.
    const QFontMetrics metrics(font);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList shown;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (shown.size() == lines - 1) {
            shown.append(metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width));
            break;
        }
        // Trimming drops the space a line broke at, which would otherwise end the line.
        shown.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return shown.join(QLatin1Char('\n'));
}

} // namespace

MapPalette::MapPalette(QWidget* parent)
    : QWidget(parent), m_current(new QLabel(this)), m_random(new QCheckBox(this)),
      m_list(new QListWidget(this)), m_weightsTable(new RandomWeights(this))
{
    setObjectName(QStringLiteral("MapPalette"));
    m_current->setObjectName(QStringLiteral("CurrentCode"));
    // Always as tall, so that the list below it stays where it is whatever is chosen: the
    // text in at most kLabelLines lines, broken by fitInLines(), and whole in the tooltip.
    m_current->setTextFormat(Qt::PlainText);
    m_current->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label has no width of its own, so long text cannot widen the panel; its height is fixed
    // in showChoiceText.
    m_current->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_list->setObjectName(QStringLiteral("PaletteList"));
    m_list->setAccessibleName(QStringLiteral("Палитра"));
    m_list->setWordWrap(true);
    m_list->setIconSize(QSize(kSwatch, kSwatch));
    m_random->setObjectName(QStringLiteral("RandomMode"));
    m_random->setText(QStringLiteral("Случайно"));
    m_random->setToolTip(
        QStringLiteral("Каждая клетка - случайно одним из кодов, выбранных в списке "
                       "(щелчок с Ctrl добавляет и убирает код), тем чаще, чем больше его вес"));
    // The weights table appears only in random mode, through randomToggled.
    m_weightsTable->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_current);
    layout->addWidget(m_random);
    layout->addWidget(m_list);
    layout->addWidget(m_weightsTable);
    // The list is filled before any signal is connected, so filling it runs none of the handlers
    // below.
    fillList();
    // In random mode, the current item does not pick the choice; the selection does, through the
    // next handler.
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item != nullptr && isChoice(*item) && !isRandom()) {
            choose(choiceOf(*item));
        }
    });
    // Any change to the selection recomputes the random codes, so Ctrl-clicking an entry adds or
    // drops its code at once.
    connect(m_list, &QListWidget::itemSelectionChanged, this, [this] {
        if (isRandom()) {
            takeRandomCodes();
        }
    });
    connect(m_random, &QCheckBox::toggled, this, &MapPalette::randomToggled);
    // The table is shown only in random mode, where m_choice holds the random codes from
    // takeRandomCodes. The new weight is stored first so that selectedCodes() picks it up.
    connect(m_weightsTable, &RandomWeights::weightChanged, this, [this](int code, int weight) {
        m_weights[code] = weight;
        PaintChoice choice = m_choice;
        choice.random->codes = selectedCodes();
        setChoice(choice);
    });
    // The label's line breaks depend on its width and font, so both events refit the text.
    m_current->installEventFilter(this);
    // Fills the label for the choice m_choice starts with.
    showChoice();
}

// Only watches the events and lets every event pass on.
bool MapPalette::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_current &&
        (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)) {
        showChoiceText();
    }
    return QWidget::eventFilter(watched, event);
}

void MapPalette::showChoiceText()
{
    const QMargins margins = m_current->contentsMargins();
    // Height for exactly kLabelLines lines, e.g. a 16-pixel line spacing with no margins gives 48
    // pixels.
    m_current->setFixedHeight(m_current->fontMetrics().lineSpacing() * kLabelLines + margins.top() +
                              margins.bottom());
    const QString text = choiceText(m_choice);
    // The fitted text fills the label, while the full text stays readable in its tooltip.
    m_current->setText(
        fitInLines(text, m_current->font(), m_current->contentsRect().width(), kLabelLines));
    m_current->setToolTip(text);
}

// Consecutive rows of the code table with the same kind share one heading, named from the meaning
// of the kind's first code. Each code from first to last in a row gets its own entry. The stamps
// follow the codes under a heading of their own.
void MapPalette::fillList()
{
    const auto addHeading = [this](const QString& text) {
        auto* heading = new QListWidgetItem(text, m_list);
        heading->setFlags(Qt::ItemIsEnabled);
        QFont font = heading->font();
        font.setBold(true);
        heading->setFont(font);
    };
    const auto addChoice = [this](const QString& text, const PaintChoice& choice, int stamp) {
        auto* item = new QListWidgetItem(swatch(choice), text, m_list);
        item->setData(kChoiceRole, choice.code);
        item->setData(kStampRole, stamp);
        item->setData(kRuleWallRole, choice.ruleWall);
        item->setData(kNotRandomRole, notRandomText(choice));
    };
    // Empty at first, so the first offered row always opens a heading.
    std::optional<level::CellKind> kind;
    for (const level::CellCodeRow& row : level::cellCodeTable()) {
        if (!isOffered(row.kind)) {
            continue;
        }
        if (row.kind != kind) {
            kind = row.kind;
            addHeading(meaningLine(row.first));
            // The rule wall sits first under the walls' heading, before the wall codes.
            if (row.kind == level::CellKind::Wall) {
                addChoice(kRuleWallText, kRuleWall, -1);
            }
        }
        for (int code = row.first; code <= row.last; ++code) {
            addChoice(codeText(code), {.code = code, .stamp = {}}, -1);
        }
    }
    addHeading(QStringLiteral("Штампы 2 × 2, ставятся от левой верхней клетки"));
    for (std::size_t i = 0; i < kStamps.size(); ++i) {
        // A stamp's entry keeps its top-left code as its code and its index in kStamps as its
        // stamp role.
        addChoice(stampText(kStamps[i]),
                  {.code = kStamps[i].stamp.codes[0][0], .stamp = kStamps[i].stamp},
                  static_cast<int>(i));
    }
}

// Outside random mode, the choice is remembered as the single choice and emitted.
void MapPalette::choose(const PaintChoice& choice)
{
    if (!isRandom()) {
        m_plainChoice = choice;
        setChoice(choice);
        return;
    }
    // The eyedropper adds the code it took to those painted at random.
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        if (isChoice(*item) && item->data(kNotRandomRole).toString().isEmpty() &&
            choiceOf(*item) == choice) {
            item->setSelected(true);
            return;
        }
    }
}

void MapPalette::setChoice(const PaintChoice& choice)
{
    // A repeated choice neither redraws the label nor emits choiceChanged again.
    if (choice == m_choice) {
        return;
    }
    m_choice = choice;
    showChoice();
    emit choiceChanged(m_choice);
}

bool MapPalette::isRandom() const
{
    return m_random->isChecked();
}

void MapPalette::setRandom(bool on)
{
    m_random->setChecked(on);
}

void MapPalette::randomToggled(bool on)
{
    // Blocks list signals while the selection and flags change, so takeRandomCodes runs once at
    // the end rather than once per entry.
    const QSignalBlocker quiet(m_list);
    m_list->clearSelection();
    // Extended selection is what lets a Ctrl-click add or remove codes.
    m_list->setSelectionMode(on ? QAbstractItemView::ExtendedSelection
                                : QAbstractItemView::SingleSelection);
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        if (!isChoice(*item)) {
            continue;
        }
        const QString notRandom = item->data(kNotRandomRole).toString();
        const bool offered = !on || notRandom.isEmpty();
        // Entries refused in random mode are disabled, with the reason as their tooltip. Leaving
        // random mode enables them again and clears the tooltip.
        item->setFlags(offered ? item->flags() | Qt::ItemIsEnabled
                               : item->flags() & ~Qt::ItemIsEnabled);
        item->setToolTip(offered ? QString() : notRandom);
        // Random painting starts from the code chosen.
        item->setSelected(on && offered && choiceOf(*item) == m_plainChoice);
    }
    m_weightsTable->setVisible(on);
    if (on) {
        takeRandomCodes();
    } else {
        setChoice(m_plainChoice);
    }
}

// Codes follow list order; a code without a set weight counts with weight 1. Disabled entries are
// skipped even when selected.
std::vector<level::WeightedCode> MapPalette::selectedCodes() const
{
    std::vector<level::WeightedCode> codes;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        if (item->isSelected() && isChoice(*item) && (item->flags() & Qt::ItemIsEnabled)) {
            const int code = choiceOf(*item).code;
            const auto weight = m_weights.find(code);
            codes.push_back({code, weight == m_weights.end() ? 1 : weight->second});
        }
    }
    return codes;
}

void MapPalette::takeRandomCodes()
{
    std::vector<level::WeightedCode> codes = selectedCodes();
    m_weightsTable->showCodes(codes);
    // With nothing selected, the choice keeps the last single code, and randomText then shows why
    // the empty set is refused.
    const int code = codes.empty() ? m_plainChoice.code : codes.front().code;
    setChoice({.code = code, .stamp = {}, .random = RandomCodes{std::move(codes), 0}});
}

void MapPalette::showChoice()
{
    showChoiceText();
    if (isRandom()) {
        // Outside random mode, the entry equal to the choice becomes current. Signals are blocked
        // so this does not call choose() again, and a choice with no entry clears the current
        // item.
        return; // the list's selection is the choice
    }
    for (int row = 0; row < m_list->count(); ++row) {
        QListWidgetItem* item = m_list->item(row);
        if (isChoice(*item) && choiceOf(*item) == m_choice) {
            const QSignalBlocker quiet(m_list);
            m_list->setCurrentItem(item);
            return;
        }
    }
    const QSignalBlocker quiet(m_list);
    m_list->setCurrentItem(nullptr);
}
