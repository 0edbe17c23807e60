#pragma once

#include "level/page_level/level_parameters.h"

#include <QDialog>

class QSpinBox;

// «Параметры уровня»: the game's two bug settings in the page, to change, and to read only
// the field's size from poleLen and poleVs and whether ins1() draws a row of that width. A
// setting the text lacks, or whose number the editor cannot write over, has its box
// disabled, its tooltip saying why.
class LevelParametersDialog : public QDialog {
    Q_OBJECT

public:
    LevelParametersDialog(const level::LevelParameters& parameters, QWidget* parent);

    // The numbers of the boxes that can be changed; none for a disabled one.
    [[nodiscard]] level::BugNumbers wanted() const;

private:
    QSpinBox* m_mostOnField;
    QSpinBox* m_atStart;
};
