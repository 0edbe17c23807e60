#pragma once

#include "page/page_messages.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// Whether the editor can write a page where it saves it, and why not: a save writes a new
// file beside the page and renames it over the page, so it needs the folder as well as the
// file.

// What stops a save of path now, before anything is written; none where it may go ahead
// (it may still fail, on a full disk say).
[[nodiscard]] std::optional<page::messages::WriteCause> writeStopper(const QString& path);

// Why a write of bytes to path failed: what stops it, else a disk with less room than that,
// else Unknown.
[[nodiscard]] page::messages::WriteCause failedWriteCause(const QString& path, qint64 bytes);
