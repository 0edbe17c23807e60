#pragma once

#include "level/page_level/ins1_form.h"
#include "page/field_sizes.h"
#include "page/page_format.h"

#include <QString>
#include <optional>
#include <variant>

// «Новый уровень…» and «Копия уровня» on disk: a new page beside a game page, made of its
// bytes by level::newLevelPage.

struct NewLevelFile {
    QString path;          // the page written
    page::FieldSizes size; // its level's
    // How the page defines ins1(); where it is not the image row command's own form, it was
    // left as it stands and the user is to replace it by hand.
    level::Ins1Form ins1 = level::Ins1Form::Absent;
};

// Writes the page at sourcePath, with a blank level of blank's size (or, without blank, its
// own level kept), into sourcePath's folder as fileName (a page's name, no folders in it).
// The file is created exclusively, so that no file is ever written over, even one made in the
// meantime; where it cannot be written whole (a folder that cannot be written, a full disk)
// nothing is left behind. Fails with the message the user sees.
[[nodiscard]] std::variant<NewLevelFile, page::Failure>
writeNewLevelFile(const QString& sourcePath, const QString& fileName,
                  std::optional<page::FieldSizes> blank);
