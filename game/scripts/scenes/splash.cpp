/*
 * Shows the splash: pictures slide in from both sides, and after the last one has arrived and a
 * pause has passed the title scene opens. `enter` starts the sound and a delayed call to
 * `showPictures`, whose final slide starts the timer that changes scene. Timers and slides all run
 * through `scope_`, which `enter` fills and `exit` empties. The layout outlives `exit` and is
 * removed only in `didExit`.
 */
#include "scripts/scenes/splash.h"

#include "platform/scene/scene_manager.h"
#include "scripts/components/display_services.h"
#include "scripts/scenes/common.h"
#include "scripts/scenes/title.h"
#include "scripts/services/analytics.h"
#include "scripts/services/game_equipment.h"
#include "scripts/services/sound.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/running_game.h"

namespace scenes {

SplashGeometry SplashGeometry::compute(double screenWidth, double screenHeight, double screenTop) {
    SplashGeometry g{.top = screenTop + 10, .imageWidth = 0, .imageHeight = 0};
    // The gaps are members with their own defaults, so they can be read here once `g` exists.
    // Three rows share three quarters of the height: a screen 320 high gives 80 per row, less the
    // vertical gap.
    g.imageWidth = screenWidth - g.horizontalGap;
    g.imageHeight = screenHeight * 0.75 / 3 - g.verticalGap;
    return g;
}

namespace {

struct State {
    std::optional<SplashGeometry> geometry;
};

}  // namespace

// Computed on first use and then kept in the running game's state, so a later change of screen
// size does not alter it.
const SplashGeometry& SplashScene::geometry() {
    std::optional<SplashGeometry>& loaded = utils::runningGame().state<State>().geometry;
    if (!loaded) loaded = SplashGeometry::compute(utils::Screen::width(), utils::Screen::height(), utils::Screen::top());
    return *loaded;
}

SplashScene::SplashScene() {
    geometry();
    // The equipment records are built (and "equipment.json" completed) while the splash shows.
    services::gameEquipment();
}

void SplashScene::create(const platform::SceneEvent&) {
    layout_ = components::SceneLayout::create({.group = viewPtr()});
}

void SplashScene::enter(const platform::SceneEvent& event) {
    // `exit` moves the layout away, so entering again without a new `create` needs a fresh one.
    if (!layout_) layout_ = components::SceneLayout::create({.group = viewPtr()});
    // Without a sound service the splash runs silently.
    if (services::SoundService* sound = services::SoundService::current()) {
        sound->play(services::SoundService::CHORUS);
        sound->startMusic(services::SoundService::THEME);
    }
    SceneCommon::renderBackground(layout_);
    scope_.emplace();
    platform::SceneManager& scenes = event.manager;
    scope_->performWithDelay(SplashTiming::PICTURES_AFTER_MS, [this, &scenes](const platform::TimerEvent&) {
        showPictures(scenes);
    });
    services::AnalyticsService::logScene();
}

void SplashScene::showPictures(platform::SceneManager& scenes) {
    const SplashGeometry& g = geometry();
    const double W = utils::Screen::width();
    for (int i = 0; i < SPLASH_IMAGE_COUNT; ++i) {
        const SplashImage& picture = SPLASH_IMAGES[static_cast<std::size_t>(i)];
        components::ImageParams p;
        p.id = picture.file;
        p.file = picture.file;
        p.width = g.pictureWidth();
        p.height = g.pictureHeight();
        // Starts one full screen width away from its column, to the right or left, centred in the
        // image's width.
        p.left = (picture.fromRight ? W : -W) + (g.imageWidth - g.pictureWidth()) / 2;
        p.y = g.pictureCentreY(i);
        p.parent = layout_;
        auto image = components::Image::create(p);
        image->display.primaryObject->name = picture.file;
        images_.push_back(image);

        platform::TransitionParams slide;
        // The slide moves the object's x, which here is a centre, while the start was given as a
        // left edge. Pictures from the right come to rest one horizontal gap further right than
        // the others.
        slide.x = (picture.fromRight ? g.horizontalGap : 0) + g.pictureCentreX();
        slide.time = SplashTiming::SLIDE_MS;
        slide.delay = SplashTiming::slideDelay(i);
        slide.easing = platform::easing::outExpo;
        // Only the last picture carries the step to the title, so the scene changes once. The
        // callback uses `scope_` again and holds `scenes` by reference, so both must still exist
        // when the slide ends.
        if (i == SPLASH_IMAGE_COUNT - 1) {
            slide.onComplete = [this, &scenes] {
                scope_->performWithDelay(SplashTiming::LINGER_MS,
                                          [&scenes](const platform::TimerEvent&) { scenes.gotoScene(TITLE_SCENE); });
            };
        }
        scope_->to(image->display.primaryObject, std::move(slide));
    }
}

void SplashScene::exit(const platform::SceneEvent&) {
    // The scope goes first, before the layout and images its slides work on are let go. Moving the
    // layout out also leaves `layout_` null, which `enter` tests.
    scope_.reset();
    leavingLayout_ = std::move(layout_);
    images_.clear();
}

void SplashScene::didExit(const platform::SceneEvent&) {
    // There may be nothing to remove if no layout was handed over by `exit`.
    if (leavingLayout_) leavingLayout_->remove();
    leavingLayout_.reset();
}

}  // namespace scenes
