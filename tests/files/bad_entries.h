#pragma once

#include "tests/files/file_kit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QtTest>

// The entries of a folder of pages that must neither hang nor block whoever lists and reads
// it: the folder layer's tests and the window's make them alike.
namespace bad_entries {

enum class Entry {
    FiftyMegabytes, // a page of 50 MB, its level at the start
    Binary,         // 64 KB of bytes that are no text
    Fifo,
    LinkLoop, // two links to each other
    LinkToNothing,
    Folder,
    Unreadable, // no permissions (root needs PermissionsChecked to be refused)
    CyrillicAndSpaces,
    Hidden,
    CapitalLetters,
};

// Makes name in folder as entry; page is what a page entry holds.
inline void make(const QDir& folder, const QString& name, Entry entry, const QByteArray& page)
{
    const QString at = folder.filePath(name);
    switch (entry) {
    case Entry::FiftyMegabytes: {
        QFile file(at);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(page) > 0);
        QVERIFY(file.resize(50LL * 1024 * 1024));
        break;
    }
    case Entry::Binary: {
        QByteArray bytes;
        for (int i = 0; i < 65536; ++i) {
            bytes += static_cast<char>((i * 7919 + i / 256) % 256);
        }
        file_kit::write(at, bytes);
        break;
    }
    case Entry::Fifo:
        QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {at}), 0);
        break;
    case Entry::LinkLoop:
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("loop2.link")), at));
        QVERIFY(QFile::link(at, folder.filePath(QStringLiteral("loop2.link"))));
        break;
    case Entry::LinkToNothing:
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("nowhere.htm")), at));
        break;
    case Entry::Folder:
        QVERIFY(folder.mkdir(name));
        break;
    case Entry::Unreadable:
        file_kit::write(at, page);
        QVERIFY(QFile::setPermissions(at, {}));
        break;
    case Entry::CyrillicAndSpaces:
    case Entry::Hidden:
    case Entry::CapitalLetters:
        file_kit::write(at, page);
        break;
    }
}

// Gives every entry of folder its owner's permissions back, so that the folder can go.
inline void givePermissionsBack(const QDir& folder)
{
    for (const QString& name : file_kit::entries(folder.path())) {
        QFile::setPermissions(folder.filePath(name),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

} // namespace bad_entries
