#pragma once

#include "tests/window/url_catcher.h"
#include "tests/window/window_fixture.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <optional>
#include <random>

class MapWindow;
class QTextDocument;

namespace monkey {

// The random user's world: the real editor window and its map, pages in a folder of their
// own, every question, dialog and browser answered from the random source of the action
// under way.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] WindowFixture& editor() { return m_editor; }
    [[nodiscard]] QPlainTextEdit& memo() { return m_editor.memo(); }
    [[nodiscard]] QTextDocument& document();
    // What the windows asked and told is not kept over a long run.
    void forgetWhatWasAsked() { m_editor.answers().clearAsked(); }
    // The map window while it is shown.
    [[nodiscard]] MapWindow* map();
    // Shows the map window, opening it when it is not.
    MapWindow& openMap();

    [[nodiscard]] std::mt19937_64& random() { return m_random; }
    // Every random choice of the action that starts here comes from seed.
    void startAction(std::uint64_t seed) { m_random.seed(seed); }

    [[nodiscard]] QString folder() const { return m_dir.path(); }
    [[nodiscard]] QString pagePath(int which) const;
    // The path of a page the file dialog may give: an existing page, a new one, or nothing.
    [[nodiscard]] QString chosenFileName();
    // Answers the dialogs left open without a modal loop (window-modal ones, the versions)
    // and closes the windows besides the editor and the map.
    void answerOpenDialogs();

    [[nodiscard]] UrlCatcher& browser() { return m_browser; }
    // How many questions were answered other than by Escape: the user's yes to a save the
    // editor warned of, among others.
    [[nodiscard]] int consents() const { return m_consents; }

private:
    void writePages();
    void answerModal();

    QTemporaryDir m_dir;
    WindowFixture m_editor;
    std::mt19937_64 m_random;
    UrlCatcher m_browser;
    QTimer m_modalAnswerer;
    int m_newNames = 0;
    int m_consents = 0;
};

[[nodiscard]] int randomBelow(std::mt19937_64& random, int bound);

} // namespace monkey
