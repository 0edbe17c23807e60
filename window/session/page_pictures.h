#pragma once

#include "picture/picture_folder.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The game's pictures of the open page, which the map and its picture file draw: read from
// the page's folder, or from the folder «Папка картинок…» chose for that page's folder
// (remembered, also for a text with no page), each time the page or the folder changes, never
// at a repaint. «Картинки игры» shows them: on by default where a picture was found, and the
// user's choice is remembered.
class PagePictures : public QObject {
    Q_OBJECT

public:
    // dialogParent gives the window «Папка картинок…» asks over.
    PagePictures(std::function<QWidget*()> dialogParent, QObject* parent);

    // The page open now, empty for none: its pictures are read where it is another page.
    void setPagePath(const QString& path);
    // «Папка картинок…»: asks for a folder, reads its pictures and remembers it for the
    // page's folder.
    void chooseFolder();

    [[nodiscard]] const LoadedPictures& loaded() const noexcept { return m_loaded; }
    // Whether the folder gave at least one picture.
    [[nodiscard]] bool found() const noexcept { return !m_loaded.pictures.empty(); }
    // «Картинки игры»: on where pictures were found and the user has not turned it off.
    [[nodiscard]] bool shown() const noexcept { return m_shown && found(); }
    void setShown(bool shown);
    // The pictures the map and its picture file draw; none while they are not shown.
    [[nodiscard]] const GamePictures* shownPictures() const noexcept;

    // The status line's: where the pictures come from and how many codes have one, or why
    // the folder gave none; empty without a folder (a text with no page).
    [[nodiscard]] QString foundText() const;
    // The status line's one line about the pictures skipped; empty where none was.
    [[nodiscard]] QString skippedText() const { return picturesSkippedText(m_loaded); }

signals:
    // Other pictures were read, or they were shown or hidden.
    void changed();

private:
    [[nodiscard]] QString pageFolder() const;
    void load(const QString& folder);

    std::function<QWidget*()> m_dialogParent;
    std::optional<QString> m_pagePath; // none until told
    LoadedPictures m_loaded;
    bool m_shown; // the user's choice
};
