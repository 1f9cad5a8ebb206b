/*
 * Adds a win hook to the farm's shared parameters, which shows a toast when survival mode opens.
 */
#include "r/worlds/paradise/levels/1-5/level.h"

#include "r/worlds/paradise/levels/farm_level.h"
#include "scripts/controls/toast.h"
#include "scripts/levels/campaign_factory.h"
#include "scripts/scenes/game_type.h"
#include "scripts/services/strings.h"

namespace levels::paradise::level1_5 {

void announceSurvival() {
    // The win being announced is not counted yet, so the first one still finds survival locked and
    // goes on to the toast; later wins stop here.
    if (scenes::survivalUnlocked()) return;
    controls::Toast::show(controls::Toast::ToastOptions{
        .message = services::StringsService::getString(SURVIVAL_UNLOCK_STRING),
        .image = controls::Toast::ToastImage{.file = SURVIVAL_IMAGE, .width = SURVIVAL_IMAGE_SIZE, .height = SURVIVAL_IMAGE_SIZE}});
}

LevelParams params() {
    LevelParams params = farmLevel("1-5");
    params.onWin = announceSurvival;
    return params;
}

platform::SceneManager::Factory build() { return CampaignFactory::build(params()); }

}  // namespace levels::paradise::level1_5
