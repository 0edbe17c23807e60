#pragma once

#include "tests/window/window_fixture.h"
#include "window/form1.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

// What the tests of the game's page share: the real window in a temporary folder, its
// questions and file dialogs answered from lists, and the pages they write there.
namespace page_test {

inline const QString kTitle = QStringLiteral("Редактор уровней для игры Кримбы");

// "Кримбы" in Windows-1251.
inline const QByteArray kKrimby1251("\xCA\xF0\xE8\xEC\xE1\xFB");

// The array form of a level, as the join writes it.
[[nodiscard]] QByteArray arrayForm(const std::vector<int>& codes);

// A level of width × height cells: 2 first, 4 last.
[[nodiscard]] std::vector<int> levelCodes(int width, int height);

// A page of the game as it is usually kept: Windows-1251, CR LF, the sizes and the level.
[[nodiscard]] QByteArray gamePage(const std::vector<int>& codes);

[[nodiscard]] bool runningAsRoot();

} // namespace page_test

// The base of each page test class; its init() and cleanup() call setUp() and tearDown().
class PageTestBase : public QObject {
protected:
    void setUp();
    void tearDown();

    [[nodiscard]] QString path(const QString& name) const { return m_dir->filePath(name); }
    [[nodiscard]] QString writePage(const QString& name, const QByteArray& bytes) const;
    [[nodiscard]] static QByteArray contents(const QString& filePath);
    [[nodiscard]] QString openedPage(const QString& name, const QByteArray& bytes);
    void insertText(int position, const QString& text);
    void save();
    [[nodiscard]] QStringList messageTexts() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WindowFixture> m_window;
    QStringList m_questions;
    QList<int> m_answers; // given in turn; Cancel-like last answer when none is left
    QString m_fileName;   // what the file dialog gives
    int m_fileDialogs = 0;
};
