/*
 * Draws the map while the text holds no grid and offers «Разбить» on its viewport. setPageOpen and
 * update decide whether the button shows and place it; paint fills the viewport with the window
 * colour and the message. The button's click only emits splitRequested.
 */
#include "window/map/empty_map.h"

#include "level/markers.h"
#include "level/page_level/level_arrays.h"
#include "window/document/grid_document.h"
#include "window/map/map_status.h"

#include <QPainter>
#include <QPushButton>
#include <QWidget>

EmptyMap::EmptyMap(GridDocument& document, QWidget& viewport)
    : QObject(&viewport), m_document(document), m_viewport(viewport),
      m_splitButton(new QPushButton(QStringLiteral("Разбить"), &viewport))
{
    m_splitButton->setObjectName(QStringLiteral("MapSplitButton"));
    m_splitButton->setToolTip(
        QStringLiteral("Переформирует массив уровня в строки для удобства редактирования"));
    m_splitButton->hide();
    connect(m_splitButton, &QPushButton::clicked, this, &EmptyMap::splitRequested);
}

QString EmptyMap::message()
{
    return map_status::noGrid() +
           QStringLiteral(": вставьте уровень и нажмите «Разбить» или «Сгенерировать пустой»");
}

void EmptyMap::setPageOpen(bool open)
{
    // Updates only on a change, so repeated calls with the same state cost nothing.
    if (open != m_pageOpen) {
        m_pageOpen = open;
        update();
    }
}

bool EmptyMap::textHoldsArray() const
{
    const std::u16string_view text = m_document.text();
    if (m_pageOpen) {
        // With a page open, the array start is searched for with levelArrayStart; without one, a
        // plain search for the array-start marker anywhere in the text is enough.
        return level::levelArrayStart(text) != level::kNoArray;
    }
    return QStringView(text).contains(
        QLatin1String(level::markers::kArrayStart.data(),
                      static_cast<qsizetype>(level::markers::kArrayStart.size())));
}

void EmptyMap::update()
{
    // Offered only while the grid is empty and the text holds an array to split.
    const bool offer = m_document.grid().empty() && textHoldsArray();
    if (offer) {
        m_splitButton->adjustSize();
        const QRect area = m_viewport.rect();
        // Centred across the viewport and two font lines below its middle, under the centred
        // message.
        m_splitButton->move(area.center().x() - m_splitButton->width() / 2,
                            area.center().y() + 2 * m_viewport.fontMetrics().height());
    }
    m_splitButton->setVisible(offer);
}

void EmptyMap::paint(QPainter& painter, const QRect& area) const
{
    painter.fillRect(area, m_viewport.palette().window());
    painter.setPen(m_viewport.palette().windowText().color());
    // The message is centred in the viewport less 16 pixels each side, while the fill covers only
    // area.
    painter.drawText(m_viewport.rect().adjusted(16, 16, -16, -16),
                     Qt::AlignCenter | Qt::TextWordWrap, message());
}
