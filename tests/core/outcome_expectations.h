#pragma once

#include "level/commands/outcome.h"
#include "tests/core/case_name.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace level {

inline void PrintTo(MessageKind kind, std::ostream* os)
{
    *os << (kind == MessageKind::Warning ? "warning" : "error");
}

} // namespace level

// What a command on a text is expected to give: the new text, or one message.
struct Expected {
    std::optional<std::string> text;
    std::optional<level::Message> message;

    static Expected changed(std::string text) { return {std::move(text), std::nullopt}; }
    static Expected warning(std::string text)
    {
        return {std::nullopt, level::Message{level::MessageKind::Warning, std::move(text)}};
    }
    static Expected error(std::string text)
    {
        return {std::nullopt, level::Message{level::MessageKind::Error, std::move(text)}};
    }
};

inline void expectOutcome(const level::Outcome& actual, const Expected& expected)
{
    if (expected.text) {
        ASSERT_TRUE(actual.isChanged()) << "message: " << actual.message().text;
        EXPECT_EQ(actual.text(), *expected.text);
    } else {
        ASSERT_FALSE(actual.isChanged()) << "text: " << actual.text();
        EXPECT_EQ(actual.message().kind, expected.message->kind);
        EXPECT_EQ(actual.message().text, expected.message->text);
    }
}

// One row of a table of cases for a command on a text with the field's sizes.
struct CommandCase {
    const char* name;
    int width;
    int height;
    std::string text;
    Expected expected;

    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};
