#pragma once

#include <cstdint>
#include <vector>

namespace monkey {

class World;

// What the random user does, one kind of action a row of the weighted table.
enum class ActionKind {
    TypeInText,
    KeyInText,
    PasteInText,
    DropOnText,
    SelectInText,
    EditorButton,
    EditorCommand,
    SizeSetting,
    MapTool,
    MapKey,
    MapCommand,
    UndoRedo,
    OpenPage,
    SavePage,
    SavePageAs,
    PageChangedOnDisk,
    Play,
    RecoveryTick,
    CloseMap,
    OpenMap,
};

// An action drawn from the seed: its kind and the seed of every choice it makes, so that
// dropping other actions leaves it as it was.
struct Action {
    ActionKind kind;
    std::uint64_t seed;
};

// The action number index of the sequence seed gives: the same whatever runs before it.
[[nodiscard]] Action actionAt(std::uint64_t seed, std::uint64_t index);

[[nodiscard]] const char* nameOf(ActionKind kind);

// Whether the action edits the field through the map, which must keep a whole grid whole.
[[nodiscard]] bool editsTheMap(ActionKind kind);
[[nodiscard]] bool savesThePage(ActionKind kind);

void perform(World& world, const Action& action);

} // namespace monkey
