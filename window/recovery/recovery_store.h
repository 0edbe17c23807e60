#pragma once

#include "window/recovery/recovery_file.h"

#include <QLockFile>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

// A recovery file an earlier editor left and that this editor offers back. The offer holds
// the file's lock, so no other editor offers the same file at the same time.
struct RecoveryOffer {
    QString file;
    RecoveryText recovery;
    std::unique_ptr<QLockFile> lock;
};

// The folder of recovery files. Each running editor keeps its text in a file of its own,
// held by a lock for as long as the editor runs; the files no running editor holds are
// what earlier editors left.
class RecoveryStore {
public:
    // Takes a file of its own in folder, creating the folder (readable by its owner only)
    // where it is missing. When that fails, the store is off and keeps nothing.
    explicit RecoveryStore(QString folder);
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // The folder in the user's data folder.
    [[nodiscard]] static QString defaultFolder();

    [[nodiscard]] bool isOn() const noexcept { return m_lock != nullptr; }
    [[nodiscard]] const QString& folder() const noexcept { return m_folder; }
    [[nodiscard]] const QString& ownFile() const noexcept { return m_ownFile; }

    // Replaces the own file with text and pagePath, atomically and readable by the owner
    // only; an empty text removes the file. A failure turns the store off and returns false.
    bool keep(std::string_view text, const QString& pagePath);

    // Removes the files no running editor holds that were last written more than maxAgeDays
    // ago, the empty ones, and what killed editors left beside theirs.
    void removeStale(int maxAgeDays = 30);

    // The readable, non-empty files no running editor holds, the newest first. A file cut
    // short or corrupted is not offered, and stays where it is.
    [[nodiscard]] std::vector<RecoveryOffer> takeOffers();

    // Removes an offered file: its text was restored or declined.
    static void dismiss(RecoveryOffer offer);

private:
    [[nodiscard]] QStringList othersFiles() const;

    QString m_folder;
    QString m_ownFile;
    std::unique_ptr<QLockFile> m_lock;
};
