#pragma once

#include "page/page_codec.h"
#include "page/page_format.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

// The page file open in the editor: where it is, how it is written, and how it stood on
// disk when last read or written, so that a change made by someone else is noticed.
class PageFile {
public:
    // Larger files are not opened: the text area would take too long with them.
    static constexpr qint64 kLargestFile = 64LL * 1024 * 1024;

    struct Opened;

    // The bytes decide, not the modification time: a file written again unchanged has not
    // changed, and one changed within the clock's tick has.
    struct DiskState {
        qint64 size = -1;
        std::size_t hash = 0;

        friend bool operator==(const DiskState&, const DiskState&) = default;
    };

    // Told of each file a save is about to write over, and of the bytes it will write there,
    // while the file still holds what it held.
    using Overwriting = std::function<void(const QString& path, QByteArrayView next)>;

    // Reads and decodes the file at path; fails with the message the user sees.
    [[nodiscard]] static std::variant<Opened, page::Failure> open(const QString& path);

    // A file not yet on disk, to be written in format.
    PageFile(QString path, page::PageFormat format);

    [[nodiscard]] const QString& path() const { return m_path; }
    [[nodiscard]] const page::PageFormat& format() const { return m_format; }

    // Whether the bytes on disk are no longer those last read or written (or are gone).
    [[nodiscard]] bool changedOnDisk() const;

    // Writes the text area's raw text (QTextDocument::toRawText(): each line break one
    // U+2029) atomically in the file's format. The first save keeps the file as it was
    // opened in NAME.bak beside it; a link there is replaced, never written through, and
    // where it cannot be replaced the page is saved without the copy (takeSaveNote() says
    // so). On failure nothing is written.
    [[nodiscard]] std::optional<page::Failure> save(const QString& rawText,
                                                    const Overwriting& overwriting = {});

    // Writes rawText atomically to path in the same format; from then on this is that file.
    [[nodiscard]] std::optional<page::Failure> saveAs(const QString& path, const QString& rawText,
                                                      const Overwriting& overwriting = {});

    // How the file stands on disk now; nothing when it cannot be read.
    [[nodiscard]] std::optional<DiskState> stateOnDisk() const;
    // The file's size in bytes when last read or written; none for a file not yet on disk.
    [[nodiscard]] std::optional<qint64> sizeAsLastKnown() const
    {
        return m_onDisk ? std::optional(m_onDisk->size) : std::nullopt;
    }
    // Whether state is how the file stood when last read or written.
    [[nodiscard]] bool isAsLastKnown(const DiskState& state) const { return m_onDisk == state; }

    // What the last save has to say besides success: that no copy was kept in NAME.bak.
    [[nodiscard]] std::optional<std::string> takeSaveNote()
    {
        return std::exchange(m_saveNote, {});
    }

private:
    [[nodiscard]] static DiskState stateOf(const QByteArray& bytes);
    [[nodiscard]] std::optional<page::Failure> write(const QString& path, const QString& rawText,
                                                     bool keepBackup,
                                                     const Overwriting& overwriting);

    QString m_path;
    page::PageFormat m_format;
    std::optional<DiskState> m_onDisk;
    // The file as opened, until the first save has kept it in NAME.bak.
    std::optional<QByteArray> m_asOpened;
    std::optional<std::string> m_saveNote;
};

struct PageFile::Opened {
    PageFile file;
    page::OpenedPage page;
};
