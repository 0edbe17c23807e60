#pragma once

#include "level/grid/located_grid.h"
#include "tests/monkey/monkey_actions.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

class FieldSettings;

namespace monkey {

class World;

// What must hold after every action of the random user. Each check gives what went wrong,
// or nothing.
class Checks {
public:
    explicit Checks(World& world);

    // Notes what the next action's checks compare with.
    void before(const Action& action);
    [[nodiscard]] std::optional<QString> after(const Action& action);
    // Undoing every step gives the text the undo history started from, byte for byte, and
    // redoing them gives the text as it is.
    [[nodiscard]] std::optional<QString> undoRoundTrip();

private:
    [[nodiscard]] std::optional<QString> mapAgreesWithText();
    // The grid the map must show of text: its grid, else its level's array.
    [[nodiscard]] level::LocatedGrid expectedGrid(std::u16string_view text,
                                                  const FieldSettings& field);
    [[nodiscard]] std::optional<QString> gridKeptWhole() const;
    [[nodiscard]] std::optional<QString> savedPageRight() const;
    [[nodiscard]] std::optional<QString> previewRight() const;
    [[nodiscard]] bool gridIsWhole() const;
    // Whether the text area's text holds a level, as an array or as a grid the join takes.
    [[nodiscard]] bool textHoldsLevel() const;

    World& m_world;
    QString m_historyStart; // the text when the undo history was last empty
    bool m_wasWhole = false;
    QHash<QString, QByteArray> m_pagesBefore;
    qsizetype m_previewsBefore = 0;
    QByteArray m_servedBefore; // the page the editor's server gave before the action
    int m_consentsBefore = 0;
    QString m_openPageBefore;
};

} // namespace monkey
