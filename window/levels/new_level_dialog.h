#pragma once

#include "page/field_sizes.h"

#include <QDialog>
#include <QDir>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// «Новый уровень»: the new page's file name in the source page's folder, and (for a blank
// level) its field's width and height within the settings' ranges; «Копия уровня» asks the
// name alone. «Создать» stays disabled while the name is no page's name or names a file that
// is there already.
class NewLevelDialog : public QDialog {
    Q_OBJECT

public:
    struct Proposal {
        QString sourceName; // the page the new one is made of
        QDir folder;        // where it goes
        QString fileName;   // proposed: the next free gameN.htm
        // A blank level's size, proposed, and the ranges it may take; none: a copy.
        std::optional<page::FieldSizes> size;
        page::SizeRanges ranges = page::kSettingRanges;
    };

    NewLevelDialog(const Proposal& proposal, QWidget* parent);

    [[nodiscard]] QString fileName() const;
    // The blank level's size; none for a copy.
    [[nodiscard]] std::optional<page::FieldSizes> size() const;

    void accept() override;

private:
    // Why the name cannot be taken; empty where it can.
    [[nodiscard]] QString nameProblem() const;
    void nameEdited();

    QDir m_folder;
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
    QLineEdit* m_name;
    QLabel* m_problem;
    QPushButton* m_create;
};
