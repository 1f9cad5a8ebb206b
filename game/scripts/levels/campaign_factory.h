#pragma once
// The campaign's level scene: the level is known by its world and level index, a win is counted
// and unlocks the next level (or the next world) at once, and the campaign results overlay comes
// after the end's wait: a win's results taken at the moment of the win, a loss's at the end of the
// wait. Test levels are campaign levels too.
#include "scripts/levels/factory.h"
#include "scripts/levels/results.h"

namespace levels::CampaignFactory {

platform::SceneManager::Factory build(LevelParams levelParams);

// The results of the level as they stand now.
LevelResult levelResult(const Level& level, bool won, std::optional<std::string> lostCaption = {});

}  // namespace levels::CampaignFactory
