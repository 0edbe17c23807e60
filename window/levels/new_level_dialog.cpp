/*
 * Builds the dialog for a new or copied page. A proposal with a size gets width and height spin
 * boxes above the file-name field, and a proposal without one gets the name field alone. Every
 * edit of the name runs nameProblem through nameEdited, which shows the reason in the red label
 * and enables «Создать» only when there is none. accept runs the same check once more before
 * closing. fileName and size give the caller the trimmed name and, for a blank level, the chosen
 * sizes.
 */
#include "window/levels/new_level_dialog.h"

#include "files/text_bridge.h"
#include "page/page_names.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox* newLevelSizeBox(page::SizeRange range, int value, const QString& name, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(range.minimum, range.maximum);
    // The proposed value is clamped into the range, so a proposal outside the settings' ranges
    // opens at the nearest bound: 500 with a maximum of 200 shows 200.
    box->setValue(std::clamp(value, range.minimum, range.maximum));
    return box;
}

} // namespace

NewLevelDialog::NewLevelDialog(const Proposal& proposal, QWidget* parent)
    : QDialog(parent), m_folder(proposal.folder), m_name(new QLineEdit(proposal.fileName, this)),
      m_problem(new QLabel(this)), m_create(nullptr)
{
    // A proposed size is what marks a blank level; without one the dialog makes a copy and asks
    // only for the name.
    const bool blank = proposal.size.has_value();
    setObjectName(QStringLiteral("NewLevelDialog"));
    setWindowTitle(blank ? QStringLiteral("Новый уровень") : QStringLiteral("Копия уровня"));

    auto* about = new QLabel(
        blank ? QStringLiteral("Копия страницы %1 с пустым уровнем заданного размера.")
                    .arg(proposal.sourceName)
              : QStringLiteral("Копия страницы %1 с тем же уровнем.").arg(proposal.sourceName),
        this);
    about->setTextFormat(Qt::PlainText);
    about->setWordWrap(true);

    auto* form = new QFormLayout;
    // The boxes exist only for a blank level; for a copy m_width stays null, and size() relies on
    // that to answer none.
    if (blank) {
        m_width = newLevelSizeBox(proposal.ranges.width, proposal.size->width,
                                  QStringLiteral("NewLevelWidth"), this);
        m_width->setAccessibleName(QStringLiteral("Ширина"));
        m_height = newLevelSizeBox(proposal.ranges.height, proposal.size->height,
                                   QStringLiteral("NewLevelHeight"), this);
        m_height->setAccessibleName(QStringLiteral("Высота"));
        form->addRow(QStringLiteral("Ширина:"), m_width);
        form->addRow(QStringLiteral("Высота:"), m_height);
    }
    m_name->setObjectName(QStringLiteral("NewLevelName"));
    m_name->setAccessibleName(QStringLiteral("Имя файла"));
    m_name->setMinimumWidth(260);
    form->addRow(QStringLiteral("Имя файла:"), m_name);

    m_problem->setObjectName(QStringLiteral("NewLevelProblem"));
    m_problem->setTextFormat(Qt::PlainText);
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet(QStringLiteral("color: #b01c1c;"));

    auto* buttons = new QDialogButtonBox(this);
    // m_create must exist before nameEdited runs below, since nameEdited enables or disables it.
    m_create = buttons->addButton(QStringLiteral("Создать"), QDialogButtonBox::AcceptRole);
    m_create->setObjectName(QStringLiteral("NewLevelCreate"));
    m_create->setDefault(true);
    buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("NewLevelCancel"));
    // accepted goes to this class's accept override, which checks the name again; rejected goes
    // straight to QDialog.
    connect(buttons, &QDialogButtonBox::accepted, this, &NewLevelDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_name, &QLineEdit::textChanged, this, &NewLevelDialog::nameEdited);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(about);
    layout->addLayout(form);
    layout->addWidget(m_problem);
    layout->addWidget(buttons);
    // Run once before the dialog shows, so a proposed name that is empty or already taken shows
    // its problem and leaves «Создать» disabled from the start.
    nameEdited();
    (blank ? static_cast<QWidget*>(m_width) : m_name)->setFocus();
}

QString NewLevelDialog::fileName() const
{
    // Spaces around the name are dropped here, and nameProblem checks this same trimmed text, so
    // what is checked is what the caller writes.
    return m_name->text().trimmed();
}

std::optional<page::FieldSizes> NewLevelDialog::size() const
{
    // Null only for a copy; both boxes are made together, so m_height is set whenever m_width is.
    if (m_width == nullptr) {
        return std::nullopt;
    }
    return page::FieldSizes{m_width->value(), m_height->value()};
}

QString NewLevelDialog::nameProblem() const
{
    const QString name = fileName();
    if (name.isEmpty()) {
        return QStringLiteral("Впишите имя файла новой страницы.");
    }
    // Either slash is refused on every platform, so the name cannot point into another folder.
    // Only a plain name reaches page::isPageName, as UTF-8.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        !page::isPageName(utf8(name))) {
        return QStringLiteral("Имя страницы без папок, в конце .htm или .html.");
    }
    const QFileInfo there(m_folder.filePath(name));
    // exists() follows a link, so a link whose target is gone reports false; isSymLink still
    // counts it as taking the name.
    if (there.exists() || there.isSymLink()) {
        return QStringLiteral("Файл %1 уже есть: выберите другое имя.").arg(name);
    }
    return {};
}

void NewLevelDialog::nameEdited()
{
    const QString problem = nameProblem();
    m_problem->setText(problem);
    m_problem->setVisible(!problem.isEmpty());
    // «Создать» is enabled exactly when there is no problem to show.
    m_create->setEnabled(problem.isEmpty());
}

void NewLevelDialog::accept()
{
    // The name is checked again when the dialog is accepted, so a file that appeared in the folder
    // after the last edit still keeps the dialog open.
    nameEdited();
    if (m_create->isEnabled()) {
        QDialog::accept();
    }
}
