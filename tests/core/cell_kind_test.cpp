/*
 * Checks classifyCellCode against the cell codes table: each code gets a kind and a step, the step
 * being its distance from the first code of its range.
 */
#include "level/cells/cell_kind.h"

#include <gtest/gtest.h>
#include <ostream>

using level::CellCode;
using level::CellKind;
using level::classifyCellCode;

namespace {

struct KindCase {
    int code;
    CellKind kind;
    int step;

    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << "code " << c.code; }
};

class CellKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(CellKindTest, FollowsTheCellCodesTable)
{
    const KindCase& c = GetParam();
    // The step counts from the first code of the range: 6 is 4 after 2, 17 is 5 after 12, and 44
    // is 13 after 31. BigBug is given only for 49 and 69, both with step 0. 50 and 68, on either
    // side of the gap between them, have no meaning, and neither do -1, 0 and anything from 70 up.
    EXPECT_EQ(classifyCellCode(c.code), (CellCode{c.kind, c.step}));
}

// Both ends of every range of the table, and the codes on either side of them.
INSTANTIATE_TEST_SUITE_P(
    Codes, CellKindTest,
    testing::Values(
        KindCase{-1, CellKind::NoMeaning, 0}, KindCase{0, CellKind::NoMeaning, 0},
        KindCase{1, CellKind::FreeSpace, 0}, KindCase{2, CellKind::Wall, 0},
        KindCase{6, CellKind::Wall, 4}, KindCase{7, CellKind::BigStone, 0},
        KindCase{10, CellKind::BigStone, 3}, KindCase{11, CellKind::SmallStone, 0},
        KindCase{12, CellKind::Water, 0}, KindCase{17, CellKind::Water, 5},
        KindCase{23, CellKind::Water, 11}, KindCase{24, CellKind::Bush, 0},
        KindCase{26, CellKind::Bush, 2}, KindCase{27, CellKind::Dung, 0},
        KindCase{29, CellKind::Dung, 2}, KindCase{30, CellKind::Burrow, 0},
        KindCase{31, CellKind::NotToBePlaced, 0}, KindCase{32, CellKind::NotToBePlaced, 1},
        KindCase{33, CellKind::NotToBePlaced, 2}, KindCase{44, CellKind::NotToBePlaced, 13},
        KindCase{45, CellKind::DeadLittleBug, 0}, KindCase{48, CellKind::DeadLittleBug, 3},
        KindCase{49, CellKind::BigBug, 0}, KindCase{50, CellKind::NoMeaning, 0},
        KindCase{68, CellKind::NoMeaning, 0}, KindCase{69, CellKind::BigBug, 0},
        KindCase{70, CellKind::NoMeaning, 0}, KindCase{99, CellKind::NoMeaning, 0},
        KindCase{100, CellKind::NoMeaning, 0}, KindCase{999, CellKind::NoMeaning, 0}));

} // namespace
