#pragma once

#include <gtest/gtest.h>
#include <string>

// Names each case of a table after its row's name, so that CTest names a failing case.
struct CaseName {
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case>& row) const
    {
        return std::string(row.param.name);
    }
};

inline constexpr CaseName caseName{};
