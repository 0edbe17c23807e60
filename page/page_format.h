#pragma once

#include <string>

// How a page file is written on disk: what it takes to write it back as it was read.
namespace page {

enum class Encoding { Utf8, Windows1251 };
enum class LineBreak { CrLf, Lf };

struct PageFormat {
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
    LineBreak lineBreak = LineBreak::CrLf;

    friend bool operator==(const PageFormat&, const PageFormat&) = default;
};

// A failure the user must see: its message, in UTF-8.
struct Failure {
    std::string message;

    friend bool operator==(const Failure&, const Failure&) = default;
};

} // namespace page
