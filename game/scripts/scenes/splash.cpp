#include "scripts/scenes/splash.h"

#include "platform/display/text.h"
#include "platform/scene/scene_manager.h"
#include "scripts/scenes/menu_background.h"
#include "scripts/scenes/title.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"

namespace scenes {

void SplashScene::create(const platform::SceneEvent&) {
    addMenuBackground(view());
    auto name = view().make<platform::Text>(
        runtime_.resources(), platform::TextOptions{.text = "Hogsworth",
                                                    .font = utils::Fonts::fontFile(utils::Fonts::titleFont),
                                                    .fontSize = 40});
    name->name = "splashName";
    name->setPosition(utils::Screen::centerX(), utils::Screen::centerY());
}

void SplashScene::enter(const platform::SceneEvent& event) {
    platform::SceneManager& scenes = event.manager;
    timers_.emplace(runtime_.timers());
    timers_->performWithDelay(SHOW_MS, [&scenes](const platform::TimerEvent&) {
        scenes.gotoScene(TITLE_SCENE, {.effect = "zoomInOutFade", .time = LEAVE_EFFECT_MS});
    });
}

void SplashScene::exit(const platform::SceneEvent&) { timers_.reset(); }

}  // namespace scenes
