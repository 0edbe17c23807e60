/*
 * Turns a RecoveryText into the bytes of a recovery file and back, and counts a text's lines.
 * encodeRecoveryFile writes the magic, kept, page and length lines, then a sha256 line over those
 * lines and the text, an empty line and the raw text. decodeRecoveryFile reads the same lines in
 * the same order through takeField and wholeNumber. It gives nothing unless every field parses,
 * the length matches the bytes left and the hash matches.
 */
#include "window/recovery/recovery_file.h"

#include <QCryptographicHash>
#include <QUrl>
#include <algorithm>
#include <charconv>
#include <string_view>

namespace {

// krimby-recovery 1
// kept <milliseconds since 1970 UTC>
// page <percent-encoded path, or nothing>
// length <bytes of text>
// sha256 <hex of the lines above and the text>
// <empty line>
// <text>
constexpr std::string_view kMagic = "krimby-recovery 1\n";
constexpr std::string_view kKept = "kept ";
constexpr std::string_view kPage = "page ";
constexpr std::string_view kLength = "length ";
constexpr std::string_view kSha256 = "sha256 ";

QByteArray sha256Hex(QByteArrayView head, QByteArrayView text)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(head);
    hash.addData(text);
    return hash.result().toHex();
}

QByteArrayView asView(std::string_view text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// Reads one header line "<name><value>\n" at the front of rest and moves past it.
std::optional<std::string_view> takeField(std::string_view& rest, std::string_view name)
{
    if (!rest.starts_with(name)) {
        return std::nullopt;
    }
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    // For rest "page a%20b\nlength 3\n" and name "page ", value is "a%20b" and rest then starts at
    // "length".
    const std::string_view value = rest.substr(name.size(), end - name.size());
    rest.remove_prefix(end + 1);
    return value;
}

template <typename Number> std::optional<Number> wholeNumber(std::string_view digits)
{
    Number value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole field must be digits: "12x" stops before the x and is refused, as is an empty
    // field.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

QByteArray encodeRecoveryFile(const RecoveryText& recovery)
{
    QByteArray head(kMagic.data(), static_cast<qsizetype>(kMagic.size()));
    head += asView(kKept);
    head += QByteArray::number(recovery.keptAt.toMSecsSinceEpoch()) + '\n';
    head += asView(kPage);
    // Percent-encoding turns a line break in the path into %0A, so the value cannot end its header
    // line early; slashes stay as they are.
    head += QUrl::toPercentEncoding(recovery.pagePath, "/") + '\n';
    head += asView(kLength);
    head += QByteArray::number(static_cast<qulonglong>(recovery.text.size())) + '\n';

    const QByteArrayView text = asView(recovery.text);
    QByteArray bytes = head;
    // 80 covers the sha256 line: 7 bytes of name, 64 hex digits and two line breaks make 73.
    bytes.reserve(head.size() + 80 + text.size());
    bytes += asView(kSha256);
    bytes += sha256Hex(head, text) + "\n\n";
    bytes += text;
    return bytes;
}

std::optional<RecoveryText> decodeRecoveryFile(QByteArrayView bytes)
{
    const std::string_view all(bytes.data(), static_cast<std::size_t>(bytes.size()));
    if (!all.starts_with(kMagic)) {
        return std::nullopt;
    }
    std::string_view rest = all.substr(kMagic.size());
    const auto kept = takeField(rest, kKept);
    const auto page = takeField(rest, kPage);
    const auto length = takeField(rest, kLength);
    // Measured before the sha256 line is taken, so the hashed head is the magic, kept, page and
    // length lines, as encodeRecoveryFile hashed it.
    const std::size_t headSize = all.size() - rest.size();
    const auto sha256 = takeField(rest, kSha256);
    if (!kept || !page || !length || !sha256 || !rest.starts_with('\n')) {
        return std::nullopt;
    }
    rest.remove_prefix(1);

    const auto keptAt = wholeNumber<qint64>(*kept);
    const auto textSize = wholeNumber<std::size_t>(*length);
    // A length that differs from the bytes after the empty line means the file was cut short or
    // grew; a length of 0 passes when nothing follows.
    if (!keptAt || !textSize || *textSize != rest.size()) {
        return std::nullopt;
    }
    if (sha256Hex(asView(all.substr(0, headSize)), asView(rest)) != asView(*sha256)) {
        return std::nullopt;
    }
    return RecoveryText{
        .text = std::string(rest),
        .pagePath = QUrl::fromPercentEncoding(
            QByteArray(page->data(), static_cast<qsizetype>(page->size()))),
        .keptAt = QDateTime::fromMSecsSinceEpoch(*keptAt, Qt::UTC),
    };
}

qsizetype lineCount(const std::string& text) noexcept
{
    // CR LF, CR and LF each end a line, as the text area reads them.
    qsizetype lines = 1;
    // For "a\r\nb\rc" the CR before the LF is skipped, while the LF and the lone CR each count,
    // giving 3 lines; an empty text has 1.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n' ||
            (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}
