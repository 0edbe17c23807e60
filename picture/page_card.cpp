#include "picture/page_card.h"

#include "files/page_folder.h"
#include "picture/game_pictures.h"
#include "picture/level_picture.h"

PageCard pageCard(const QString& path, QSize box,
                  const std::shared_ptr<const GamePictures>& pictures)
{
    PageRead read = readPageSummary(path);
    PageCard card{std::move(read.summary), {}};
    if (read.level) {
        card.picture =
            level_picture::thumbnail(read.level->grid, read.level->text, box, pictures.get());
    }
    return card;
}
