/*
 * Shows the recovery bar in one of three states: an offer of a kept text with restore and decline
 * buttons, a note that recovery is off with no buttons, or notes alone. The offer's label, built
 * by offerText, gives the line count, the page, the time kept and how many more texts wait. Button
 * clicks go out as restoreClicked and declineClicked for the owner to act on.
 */
#include "window/recovery/recovery_bar.h"

#include "level/counted.h"
#include "window/recovery/recovery_file.h"
#include "window/side_button.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

// count and the Russian word for count things.
QString countOf(qsizetype count, std::string_view one, std::string_view few, std::string_view many)
{
    return QString::fromStdString(level::counted(static_cast<std::size_t>(count), one, few, many));
}

} // namespace

RecoveryBar::RecoveryBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("RecoveryBar"));
    setFrameShape(QFrame::NoFrame);

    // The caption is too wide for the bar on one line.
    m_restore = createBarButton(this, QStringLiteral("RecoveryRestore"),
                                QStringLiteral("Восстановить текст\nпрошлого сеанса"));
    m_decline =
        createBarButton(this, QStringLiteral("RecoveryDecline"), QStringLiteral("Отказаться"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("RecoveryLabel"));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setTextFormat(Qt::PlainText);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(m_restore, 0, 0);
    layout->addWidget(m_decline, 0, 1);
    layout->addWidget(m_label, 1, 0, 1, 2);
    // The buttons share the width 3 to 2, the restore one wider for its two-line caption. The two
    // rows split the spare height evenly.
    layout->setColumnStretch(0, 3);
    layout->setColumnStretch(1, 2);
    layout->setRowStretch(0, 1);
    layout->setRowStretch(1, 1);

    connect(m_restore, &QPushButton::clicked, this, &RecoveryBar::restoreClicked);
    connect(m_decline, &QPushButton::clicked, this, &RecoveryBar::declineClicked);
    hide();
}

QString RecoveryBar::offerText(const RecoveryText& recovery, qsizetype more)
{
    // A fixed Russian locale, so the date is written the same whatever the system's locale is.
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    // The text is built in order: the line count with its word, the page's file name where there
    // is a page, the local time kept, then how many more texts wait where more is above zero.
    QString text = countOf(lineCount(recovery.text), "строка", "строки", "строк");
    if (!recovery.pagePath.isEmpty()) {
        text += QStringLiteral(" страницы ") + QFileInfo(recovery.pagePath).fileName();
    }
    text += QStringLiteral(", сохранён %1.")
                .arg(russian.toString(recovery.keptAt.toLocalTime(),
                                      QStringLiteral("dd.MM.yyyy в HH:mm")));
    if (more > 0) {
        text += QStringLiteral(" Ждут ещё ") + countOf(more, "текст", "текста", "текстов") +
                QLatin1Char('.');
    }
    return text;
}

void RecoveryBar::showOffer(const RecoveryText& recovery, qsizetype more)
{
    m_label->setText(offerText(recovery, more));
    m_label->setToolTip(recovery.pagePath.isEmpty()
                            ? QString()
                            : QStringLiteral("Файл страницы: ") +
                                  QDir::toNativeSeparators(recovery.pagePath));
    // An earlier showRecoveryOff or showNote may have hidden the buttons; an offer shows both
    // again.
    m_restore->show();
    m_decline->show();
    show();
}

void RecoveryBar::showRecoveryOff(const QString& folder)
{
    m_label->setText(QStringLiteral("Восстановление текста выключено: в папку для него нельзя "
                                    "записать."));
    m_label->setToolTip(QDir::toNativeSeparators(folder));
    m_restore->hide();
    m_decline->hide();
    show();
}

void RecoveryBar::hideOffer()
{
    hide();
}

void RecoveryBar::showNote(const QString& note)
{
    // A hidden bar starts its note afresh, with no buttons and no tooltip. A bar already showing
    // keeps its text, and the note is added below it on a new line.
    if (!isVisible()) {
        m_label->clear();
        m_label->setToolTip(QString());
        m_restore->hide();
        m_decline->hide();
    }
    m_label->setText(m_label->text().isEmpty() ? note : m_label->text() + QLatin1Char('\n') + note);
    show();
}
