/*
 * Lets a level end at most once and passes its end and its cut scenes on to the LevelActions,
 * skipping an action that is empty.
 */
#include "scripts/levels/level.h"

#include "scripts/utils/log.h"

namespace levels {

Level::~Level() = default;

void Level::userWon(double waitTime) {
    if (ended_) {
        utils::log.debug("The level has already ended; a later win is ignored.");
        return;
    }
    // Set before the action runs, so a win or loss reported from inside that action is already
    // ignored.
    ended_ = true;
    if (actions_.userWon) actions_.userWon(*this, waitTime);
}

void Level::userLost(double waitTime, std::optional<std::string> lostCaption) {
    if (ended_) {
        utils::log.debug("The level has already ended; a later loss is ignored.");
        return;
    }
    ended_ = true;
    if (actions_.userLost) actions_.userLost(*this, waitTime, std::move(lostCaption));
}

void Level::executeCutScene(engine::CutSceneScript cutScene) {
    if (actions_.executeCutScene) actions_.executeCutScene(*this, std::move(cutScene));
}

}  // namespace levels
