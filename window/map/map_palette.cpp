#include "window/map/map_palette.h"

#include "level/cells/cell_codes.h"
#include "level/field/wall_shadows.h"
#include "picture/cell_image.h"

#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>
#include <array>

namespace {

constexpr int kSwatch = 16;

struct StampEntry {
    const char* name;
    level::Stamp stamp;
};
const std::array<StampEntry, 3> kStamps = {{
    {"Большой камень", level::kBigStone},
    {"Большая лужица 1", level::kBigPuddleOne},
    {"Большая лужица 2", level::kBigPuddleTwo},
}};

bool isOffered(level::CellKind kind)
{
    return kind != level::CellKind::NotToBePlaced && kind != level::CellKind::NoMeaning;
}

QString meaningLine(int code)
{
    return QString::fromUtf8(level::cellCodeMeaning(code)).trimmed();
}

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

QString stampText(const StampEntry& entry)
{
    const auto& codes = entry.stamp.codes;
    return QString::fromUtf8(entry.name) + QStringLiteral(" (%1 %2 / %3 %4)")
                                               .arg(codeText(codes[0][0]), codeText(codes[0][1]),
                                                    codeText(codes[1][0]), codeText(codes[1][1]));
}

constexpr int kChoiceRole = Qt::UserRole;
constexpr int kStampRole = Qt::UserRole + 1; // index into kStamps, or -1
constexpr int kRuleWallRole = Qt::UserRole + 2;

// The rule wall's entry, first under the walls' meaning line.
const QString kRuleWallText = QStringLiteral("Стена (тень по правилу)");
const PaintChoice kRuleWall{.code = level::kNoShadow, .stamp = {}, .ruleWall = true};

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

bool isChoice(const QListWidgetItem& item)
{
    return (item.flags() & Qt::ItemIsSelectable) != 0;
}

// What the label above the list says of choice.
QString choiceText(const PaintChoice& choice)
{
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
        shown.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return shown.join(QLatin1Char('\n'));
}

} // namespace

MapPalette::MapPalette(QWidget* parent)
    : QWidget(parent), m_current(new QLabel(this)), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("MapPalette"));
    m_current->setObjectName(QStringLiteral("CurrentCode"));
    // Always as tall, so that the list below it stays where it is whatever is chosen: the
    // text in at most kLabelLines lines, broken by fitInLines(), and whole in the tooltip.
    m_current->setTextFormat(Qt::PlainText);
    m_current->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_current->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_list->setObjectName(QStringLiteral("PaletteList"));
    m_list->setAccessibleName(QStringLiteral("Палитра"));
    m_list->setWordWrap(true);
    m_list->setIconSize(QSize(kSwatch, kSwatch));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_current);
    layout->addWidget(m_list);
    fillList();
    connect(m_list, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item != nullptr && isChoice(*item)) {
            choose(choiceOf(*item));
        }
    });
    m_current->installEventFilter(this);
    showChoice();
}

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
    m_current->setFixedHeight(m_current->fontMetrics().lineSpacing() * kLabelLines + margins.top() +
                              margins.bottom());
    const QString text = choiceText(m_choice);
    m_current->setText(
        fitInLines(text, m_current->font(), m_current->contentsRect().width(), kLabelLines));
    m_current->setToolTip(text);
}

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
    };
    std::optional<level::CellKind> kind;
    for (const level::CellCodeRow& row : level::cellCodeTable()) {
        if (!isOffered(row.kind)) {
            continue;
        }
        if (row.kind != kind) {
            kind = row.kind;
            addHeading(meaningLine(row.first));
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
        addChoice(stampText(kStamps[i]),
                  {.code = kStamps[i].stamp.codes[0][0], .stamp = kStamps[i].stamp},
                  static_cast<int>(i));
    }
}

void MapPalette::choose(const PaintChoice& choice)
{
    if (choice == m_choice) {
        return;
    }
    m_choice = choice;
    showChoice();
    emit choiceChanged(m_choice);
}

void MapPalette::showChoice()
{
    showChoiceText();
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
