#include "window/document/settings_step.h"

#include "window/field_settings.h"

#include <QAbstractUndoItem>
#include <QPointer>
#include <QTextDocument>

namespace {

// One half of a step's settings: the undo's half sets the sizes the step found when it is
// undone, the redo's half those it gave when it is redone. The settings may be gone before
// the document's undo stack is (the window tears its controls down in its own order).
class SettingsUndoItem : public QAbstractUndoItem {
public:
    enum class Half { Undo, Redo };

    SettingsUndoItem(FieldSettings& settings, page::FieldSizes sizes, Half half)
        : m_settings(&settings), m_sizes(sizes), m_half(half)
    {
    }

    void undo() override
    {
        if (m_half == Half::Undo) {
            set();
        }
    }
    void redo() override
    {
        if (m_half == Half::Redo) {
            set();
        }
    }

private:
    void set()
    {
        if (m_settings) {
            m_settings->setSizes(m_sizes);
        }
    }

    QPointer<FieldSettings> m_settings;
    page::FieldSizes m_sizes;
    Half m_half;
};

} // namespace

SettingsStep::SettingsStep(QTextDocument& document, const SizesChange& change)
    : m_document(document),
      m_change(change), m_from{change.settings->width(), change.settings->height()}
{
    m_document.appendUndoItem(
        new SettingsUndoItem(*m_change.settings, m_from, SettingsUndoItem::Half::Undo));
}

void SettingsStep::close()
{
    m_document.appendUndoItem(
        new SettingsUndoItem(*m_change.settings, m_change.to, SettingsUndoItem::Half::Redo));
}

void SettingsStep::apply() const
{
    m_change.settings->setSizes(m_change.to);
}

bool SizesChange::changesSettings() const
{
    return page::FieldSizes{settings->width(), settings->height()} != to;
}
