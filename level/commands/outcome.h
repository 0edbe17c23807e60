#pragma once

#include <string>
#include <utility>
#include <variant>

namespace level {

enum class MessageKind { Warning, Error };

// The one message a command shows instead of changing the text.
struct Message {
    MessageKind kind;
    std::string text; // UTF-8

    friend bool operator==(const Message&, const Message&) = default;
};

// What a command that reads the text gives: either the new whole text, or a message
// (in which case the text stays as it was).
class Outcome {
public:
    static Outcome changed(std::string newText) { return Outcome(std::move(newText)); }
    static Outcome warning(std::string text)
    {
        return Outcome(Message{MessageKind::Warning, std::move(text)});
    }
    static Outcome error(std::string text)
    {
        return Outcome(Message{MessageKind::Error, std::move(text)});
    }

    [[nodiscard]] bool isChanged() const noexcept
    {
        return std::holds_alternative<std::string>(m_value);
    }
    // Only when isChanged().
    [[nodiscard]] const std::string& text() const { return std::get<std::string>(m_value); }
    [[nodiscard]] std::string& text() { return std::get<std::string>(m_value); }
    // Only when !isChanged().
    [[nodiscard]] const Message& message() const { return std::get<Message>(m_value); }

private:
    explicit Outcome(std::variant<std::string, Message> value) : m_value(std::move(value)) {}

    std::variant<std::string, Message> m_value;
};

} // namespace level
