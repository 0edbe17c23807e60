#pragma once

#include "page/field_sizes.h"

class FieldSettings;
class QTextDocument;

// The size settings a step of the text area's document gives the field. The step's undo puts
// back the settings it found, its redo gives them again: a text and the sizes it was written
// for never part, whichever window the undo comes from.
struct SizesChange {
    FieldSettings* settings;
    page::FieldSizes to;

    // Whether the settings hold other sizes now.
    [[nodiscard]] bool changesSettings() const;
};

// Carries change within the step of one edit block of document:
//     beginEditBlock(); SettingsStep step(document, change); ...edits...; step.close();
//     endEditBlock(); step.apply();
// The undo's half goes before the step's edits and the redo's half after them, so that
// either runs once the text is as that direction leaves it. A block without edits becomes a
// step of the settings alone.
class SettingsStep {
public:
    SettingsStep(QTextDocument& document, const SizesChange& change);
    // Ends the step's part in the block; call it before the block ends.
    void close();
    // Gives the settings the new sizes; call it after the block has ended, when the
    // document's views read the new text.
    void apply() const;

private:
    QTextDocument& m_document;
    SizesChange m_change;
    page::FieldSizes m_from;
};
