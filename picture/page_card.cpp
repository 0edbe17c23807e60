/*
 * Makes a page's card from a file path or from the editor's text: each reads a summary and perhaps
 * a level, and cardOf draws the thumbnail from them.
 */
#include "picture/page_card.h"

#include "files/page_folder.h"
#include "picture/game_pictures.h"
#include "picture/level_picture.h"

namespace {

PageCard cardOf(level::PageSummary summary, const std::optional<level::LevelInText>& level,
                QSize box, const GamePictures* pictures)
{
    PageCard card{std::move(summary), {}};
    // With no level the picture stays a null image, which the card reads as nothing to draw.
    if (level) {
        card.picture = level_picture::thumbnail(level->grid, level->text, box, pictures);
    }
    return card;
}

} // namespace

PageCard pageCard(const QString& path, QSize box,
                  const std::shared_ptr<const GamePictures>& pictures)
{
    PageRead read = readPageSummary(path);
    return cardOf(std::move(read.summary), read.level, box, pictures.get());
}

PageCard pageCardOfText(const std::string& text, QSize box,
                        const std::shared_ptr<const GamePictures>& pictures)
{
    level::SummarizedPage read = level::summarizePage(text);
    return cardOf(std::move(read.summary), read.level, box, pictures.get());
}
