/*
 * Dialog that gathers what to scatter on the field: a table of rows, each with a code combo box
 * and spin boxes for count and least spacing, plus a seed. requests() reads the rows back from
 * their cell widgets. Any change to a row, to the set of rows or to the seed emits
 * requestsChanged, so a listener can check the requests again and report back through setWhere()
 * and setVerdict(). A refused verdict disables the scatter button. The scatter itself belongs to
 * whoever handles scatterRequested.
 */
#include "window/map/scatter_dialog.h"

#include "cli/scatter_text.h"
#include "files/text_bridge.h"
#include "level/cells/cell_codes.h"
#include "level/field/scatter_codes.h"
#include "window/map/code_swatch.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>

namespace {

// Column indices, used both for sizing the header and for looking up cell widgets.
enum Column { kCode, kCount, kSpacing };

// The codes «Добавить» offers first, in turn, before any other not in a row yet.
constexpr std::array<int, 6> kAddedFirst = {24, 27, 11, 7, 20, 49};

// A code's name in a few words, as the combo box lists it.
QString nameOf(int code)
{
    // Five codes get a fixed name with their size in cells; every other code is named from the
    // cell library.
    switch (code) {
    case 7:
        return QStringLiteral("большой камень, 2 × 2");
    case 12:
        return QStringLiteral("большая лужица 1, 2 × 2");
    case 16:
        return QStringLiteral("большая лужица 2, 2 × 2");
    case 49:
        return QStringLiteral("большой жук вверх, 3 × 3");
    case 69:
        return QStringLiteral("большой жук вниз, 3 × 3");
    default:
        break;
    }
    // Every water code not named above shares one name.
    if (level::classifyCellCode(code).kind == level::CellKind::Water) {
        return QStringLiteral("маленькая лужица");
    }
    // The meaning line's words between its codes and its explanation: " 30    - норка (…".
    QString meaning = QString::fromUtf8(level::cellCodeMeaning(code));
    // Trace for " 30    - норка (…": mid past "- " gives "норка (…", left up to "(" gives "норка
    // ", and trimmed gives "норка".
    meaning = meaning.mid(meaning.indexOf(QStringLiteral("- ")) + 2);
    // With neither "(" nor "." present, end is -1, and left(-1) keeps the whole rest.
    const qsizetype end = meaning.indexOf(QRegularExpression(QStringLiteral("[(.]")));
    return meaning.left(end).trimmed();
}

QComboBox* scatterCodeBox(int code, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("ScatterCode"));
    box->setAccessibleName(QStringLiteral("Код"));
    // Each item carries its code as user data; findData and requests() read the code from there,
    // not from the text shown.
    for (const int offered : level::scatterCodes()) {
        box->addItem(codeSwatch(offered),
                     QString::fromStdString(level::gridDigits(offered)) + QStringLiteral(" — ") +
                         nameOf(offered),
                     offered);
        box->setItemData(box->count() - 1,
                         QString::fromUtf8(level::cellCodeMeaning(offered)).trimmed(),
                         Qt::ToolTipRole);
    }
    // A code that is not offered gives index -1, which leaves nothing current in the box.
    box->setCurrentIndex(box->findData(code));
    return box;
}

QSpinBox* numberBox(const QString& objectName, const QString& name, const QString& tip, int least,
                    int most, std::size_t value, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(objectName);
    box->setAccessibleName(name);
    box->setToolTip(tip);
    box->setRange(least, most);
    // The value is clamped to most before the narrowing cast, and the spin box raises anything
    // below least: a value of 500 with most 100 shows 100.
    box->setValue(static_cast<int>(std::min<std::size_t>(value, static_cast<std::size_t>(most))));
    return box;
}

} // namespace

ScatterDialog::ScatterDialog(QWidget* parent)
    : QDialog(parent), m_rows(new QTableWidget(0, 3, this)),
      m_add(new QPushButton(QStringLiteral("Добавить"), this)),
      m_remove(new QPushButton(QStringLiteral("Убрать"), this)), m_seed(new QLineEdit(this)),
      m_where(new QLabel(this)), m_verdict(new QLabel(this)),
      m_scatter(new QPushButton(QStringLiteral("Рассыпать"), this))
{
    setObjectName(QStringLiteral("ScatterDialog"));
    setWindowTitle(QStringLiteral("Рассыпать"));

    m_rows->setObjectName(QStringLiteral("ScatterRows"));
    m_rows->setAccessibleName(QStringLiteral("Что рассыпать"));
    m_rows->setHorizontalHeaderLabels(
        {QStringLiteral("Код"), QStringLiteral("Сколько"), QStringLiteral("Не ближе, клеток")});
    m_rows->horizontalHeader()->setSectionResizeMode(kCode, QHeaderView::Stretch);
    m_rows->horizontalHeader()->setSectionResizeMode(kCount, QHeaderView::ResizeToContents);
    m_rows->horizontalHeader()->setSectionResizeMode(kSpacing, QHeaderView::ResizeToContents);
    m_rows->verticalHeader()->hide();
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setSelectionMode(QAbstractItemView::SingleSelection);
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setMinimumWidth(440);
    auto* ranges = new QLabel(QStringLiteral("Сколько - от 1 до %1; не ближе - от 0 до %2 клеток "
                                             "(0 и 1 - можно вплотную).")
                                  .arg(kMostCount)
                                  .arg(level::kMostSpacing),
                              this);
    ranges->setWordWrap(true);

    m_add->setObjectName(QStringLiteral("ScatterAdd"));
    m_remove->setObjectName(QStringLiteral("ScatterRemove"));
    connect(m_add, &QPushButton::clicked, this, &ScatterDialog::addNewRow);
    connect(m_remove, &QPushButton::clicked, this, &ScatterDialog::removeRow);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(m_add);
    rowButtons->addWidget(m_remove);
    rowButtons->addStretch();

    m_seed->setObjectName(QStringLiteral("ScatterSeed"));
    m_seed->setAccessibleName(QStringLiteral("Зерно"));
    m_seed->setToolTip(QStringLiteral("Одно и то же зерно на том же поле даёт ту же раскладку"));
    // Allows up to 20 digits, the length of the largest 64-bit number, and also an empty text;
    // seed() leaves to parseSeed what either one yields.
    m_seed->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,20}")), this));
    // Editing the seed counts as a change of the requests, so a listener checks again with the new
    // seed.
    connect(m_seed, &QLineEdit::textChanged, this, &ScatterDialog::requestsChanged);
    auto* another = new QPushButton(QStringLiteral("Другой вариант"), this);
    another->setObjectName(QStringLiteral("ScatterAnother"));
    connect(another, &QPushButton::clicked, this, &ScatterDialog::rollSeed);
    auto* seedLabel = new QLabel(QStringLiteral("&Зерно:"), this);
    seedLabel->setBuddy(m_seed);
    auto* seedRow = new QHBoxLayout;
    seedRow->addWidget(seedLabel);
    seedRow->addWidget(m_seed, 1);
    seedRow->addWidget(another);

    m_where->setObjectName(QStringLiteral("ScatterWhere"));
    m_verdict->setObjectName(QStringLiteral("ScatterVerdict"));
    m_verdict->setWordWrap(true);
    // Plain text, so a verdict is shown exactly as written even where it looks like markup.
    m_verdict->setTextFormat(Qt::PlainText);

    m_scatter->setObjectName(QStringLiteral("ScatterButton"));
    m_scatter->setDefault(true);
    // Scatter only emits a signal; the dialog stays open for another scatter or another seed.
    connect(m_scatter, &QPushButton::clicked, this, &ScatterDialog::scatterRequested);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("ScatterClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_scatter);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_rows, 1);
    layout->addLayout(rowButtons);
    layout->addWidget(ranges);
    layout->addLayout(seedRow);
    layout->addWidget(m_where);
    layout->addWidget(m_verdict);
    layout->addLayout(buttons);

    // Rows come first and the seed second. Both emit requestsChanged, but nothing can be connected
    // yet while the constructor runs.
    setRequests(level::kDefaultScatter);
    rollSeed();
}

std::vector<level::ScatterRequest> ScatterDialog::requests() const
{
    std::vector<level::ScatterRequest> requests;
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        // The casts rely on every row having been built by addRow, with these widget types in
        // these columns.
        const auto* code = static_cast<QComboBox*>(m_rows->cellWidget(row, kCode));
        const auto* count = static_cast<QSpinBox*>(m_rows->cellWidget(row, kCount));
        const auto* spacing = static_cast<QSpinBox*>(m_rows->cellWidget(row, kSpacing));
        // The spin box minimums keep count at 1 or more and spacing at 0 or more, so the size_t
        // casts never see a negative.
        requests.push_back({.code = code->currentData().toInt(),
                            .count = static_cast<std::size_t>(count->value()),
                            .spacing = static_cast<std::size_t>(spacing->value())});
    }
    return requests;
}

void ScatterDialog::setRequests(std::span<const level::ScatterRequest> requests)
{
    // A row count of 0 drops the old rows and their cell widgets before the new ones go in.
    m_rows->setRowCount(0);
    for (const level::ScatterRequest& request : requests) {
        addRow(request);
    }
    // One signal for the whole set; addRow itself emits none.
    emit requestsChanged();
}

void ScatterDialog::addRow(const level::ScatterRequest& request)
{
    const int row = m_rows->rowCount();
    m_rows->insertRow(row);
    QComboBox* code = scatterCodeBox(request.code, this);
    QSpinBox* count = numberBox(QStringLiteral("ScatterCount"), QStringLiteral("Сколько"),
                                QStringLiteral("Сколько поставить: от 1 до %1").arg(kMostCount), 1,
                                kMostCount, request.count, this);
    QSpinBox* spacing = numberBox(
        QStringLiteral("ScatterSpacing"), QStringLiteral("Не ближе, клеток"),
        QStringLiteral("Не ближе стольких клеток друг к другу: 0 и 1 - можно вплотную, 2 - хотя "
                       "бы одна клетка между ними"),
        0, static_cast<int>(level::kMostSpacing), request.spacing, this);
    connect(code, &QComboBox::currentIndexChanged, this, &ScatterDialog::requestsChanged);
    connect(count, &QSpinBox::valueChanged, this, &ScatterDialog::requestsChanged);
    connect(spacing, &QSpinBox::valueChanged, this, &ScatterDialog::requestsChanged);
    // Focus goes to these widgets, not to the table, so each one needs the filter to keep the
    // chosen row in step.
    for (QWidget* widget : {static_cast<QWidget*>(code), static_cast<QWidget*>(count),
                            static_cast<QWidget*>(spacing)}) {
        widget->installEventFilter(this); // the row of the widget focused is the one chosen
    }
    m_rows->setCellWidget(row, kCode, code);
    m_rows->setCellWidget(row, kCount, count);
    m_rows->setCellWidget(row, kSpacing, spacing);
    // Add is disabled once there are kMostScatterRequests rows; removeRow enables it again.
    m_add->setEnabled(m_rows->rowCount() < static_cast<int>(level::kMostScatterRequests));
    m_remove->setEnabled(true);
}

void ScatterDialog::addNewRow()
{
    const std::vector<level::ScatterRequest> rows = requests();
    const auto used = [&rows](int code) {
        return std::ranges::any_of(
            rows, [code](const level::ScatterRequest& row) { return row.code == code; });
    };
    int code = level::scatterCodes().front();
    // Kept in a named vector because the iterator from find_if is used after the call.
    const std::vector<int> offered = level::scatterCodes();
    // Order of choice: the first unused code of kAddedFirst, then the first unused offered code;
    // if every code is used, the first offered code repeats. With rows of 24 and 27, a new row
    // gets 11.
    const auto first = std::ranges::find_if(kAddedFirst, [&used](int c) { return !used(c); });
    if (first != kAddedFirst.end()) {
        code = *first;
    } else if (const auto other =
                   std::ranges::find_if(offered, [&used](int c) { return !used(c); });
               other != offered.end()) {
        code = *other;
    }
    addRow({.code = code, .count = 1, .spacing = 1});
    m_rows->cellWidget(m_rows->rowCount() - 1, kCode)->setFocus(); // and so the row chosen
    // addRow emits nothing, so the new row is reported here.
    emit requestsChanged();
}

void ScatterDialog::removeRow()
{
    // Guards a call made while no rows remain, as by a caller other than the button, which is
    // disabled then.
    if (m_rows->rowCount() == 0) {
        return;
    }
    const QModelIndexList chosen = m_rows->selectionModel()->selectedRows();
    // With no row selected the last one goes: three rows and none focused yet removes row 2.
    m_rows->removeRow(chosen.isEmpty() ? m_rows->rowCount() - 1 : chosen.front().row());
    m_add->setEnabled(true);
    // Removing a row always leaves room to add one; Remove stays enabled only while rows remain.
    m_remove->setEnabled(m_rows->rowCount() > 0);
    emit requestsChanged();
}

// Searches every cell; gives -1 when the widget sits in none of them.
int ScatterDialog::rowOf(const QWidget* widget) const
{
    for (int row = 0; row < m_rows->rowCount(); ++row) {
        for (int column = 0; column < m_rows->columnCount(); ++column) {
            if (m_rows->cellWidget(row, column) == widget) {
                return row;
            }
        }
    }
    return -1;
}

bool ScatterDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only focus-in is acted on, and every event is passed on, so the widget still takes the
    // focus.
    if (event->type() == QEvent::FocusIn) {
        const int row = rowOf(static_cast<QWidget*>(watched));
        if (row >= 0) {
            // Selected, not made current: a current index would take the keys from the box.
            m_rows->selectionModel()->select(m_rows->model()->index(row, kCode),
                                             QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<std::uint64_t> ScatterDialog::seed() const
{
    // seed() has no value wherever parseSeed gives none, as it may for an empty field.
    return parseSeed(utf8(m_seed->text()));
}

void ScatterDialog::setSeed(std::uint64_t seed)
{
    m_seed->setText(QString::number(seed));
}

void ScatterDialog::rollSeed()
{
    // A fresh 64-bit seed from the system generator; setting the text emits requestsChanged
    // through textChanged.
    setSeed(QRandomGenerator::system()->generate64());
}

void ScatterDialog::setWhere(const QString& text)
{
    m_where->setText(text);
}

void ScatterDialog::setVerdict(const QString& text, bool refused)
{
    m_verdict->setText(text);
    // A refused verdict shows in red and disables Scatter; an empty style sheet brings back the
    // default colour.
    m_verdict->setStyleSheet(refused ? QStringLiteral("color: #C00000") : QString());
    m_scatter->setEnabled(!refused);
}
