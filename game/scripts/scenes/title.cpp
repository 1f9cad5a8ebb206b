/*
 * Lays out the title screen from the splash's own geometry, so the pictures and the row of buttons
 * under them both move when that geometry changes. build makes the pictures, then the three
 * buttons, then the version text, and keeps the buttons in the members that focusables hands out.
 * Each button's listener goes straight to its target scene.
 */
#include "scripts/scenes/title.h"

#include "scripts/globals.h"
#include "scripts/scenes/splash.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {
// Has to agree with the button calls in build, whose indexes run from 0 to 2: the row is divided
// by this number.
constexpr int TITLE_BUTTONS = 3;
constexpr double VERSION_MARGIN = 10;
constexpr const char* FALLBACK_VERSION = "0.0.0";
}  // namespace

// An empty version in a developer build gives "v0.0.0 (dev)"; "1.2" in a release build gives
// "v1.2".
std::string versionText(std::string_view appVersion, bool developerBuild) {
    std::string text = "v" + std::string(appVersion.empty() ? FALLBACK_VERSION : appVersion);
    if (developerBuild) text += " (dev)";
    return text;
}

void TitleScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    const double W = Screen::width();
    // The pictures rest where the splash left them, so the title looks like its last frame.
    const SplashGeometry geometry = SplashGeometry::compute(W, Screen::height(), Screen::top());
    for (int i = 0; i < SPLASH_IMAGE_COUNT; ++i) {
        components::ImageParams p;
        p.id = SPLASH_IMAGES[i].file;
        p.file = SPLASH_IMAGES[i].file;
        p.width = geometry.pictureWidth();
        p.height = geometry.pictureHeight();
        // x is the picture's centre, not its left edge. In a row 518 wide the centre is 259, so a
        // picture from the right rests at 50 + 259 = 309 and one from the left at 259.
        p.x = (SPLASH_IMAGES[i].fromRight ? geometry.horizontalGap : 0) + geometry.pictureCentreX();
        p.y = geometry.pictureCentreY(i);
        p.parent = layout;
        components::Image::create(p)->display.primaryObject->name = SPLASH_IMAGES[i].file;
    }

    // This is where a fourth picture row would begin: with rows 70 high and gaps of 10, 160 + 70 +
    // 10 = 240 below the first row's top.
    const double buttonsTop = geometry.imageTop(SPLASH_IMAGE_COUNT - 1) + geometry.imageHeight + geometry.verticalGap;
    // The helper refers to build's locals and is used only inside it. The listener is called
    // later, so it copies the target pointer and the scene pointer instead.
    auto button = [&](const char* captionId, int index, const char* target) {
        controls::ButtonPtr made = SceneCommon::renderCommonButton({.caption = services::StringsService::getString(captionId),
                                                .listener = [this, target] { goTo(target); },
                                                .parent = layout,
                                                .left = buttonRowLeft(W, TITLE_BUTTONS, index),
                                                .top = buttonsTop});
        made->getLayout()->display.primaryObject->name = captionId;
        return made;
    };
    play_ = button("buttons.play", 0, GAME_TYPE_SCENE);
    options_ = button("buttons.options", 1, OPTIONS_SCENE);
    stats_ = button("buttons.stats", 2, STATS_SCENE);

    components::TextParams text;
    text.id = "version";
    text.text = versionText(system_.appVersion, Globals::dev());
    text.font = std::string(utils::Fonts::defaultFont);
    text.fontSize = 14;
    text.color = components::ColorList{255, 255, 255};
    text.highlightColor = components::ColorList{0, 0, 0};
    text.right = Screen::right() - VERSION_MARGIN;
    text.bottom = Screen::bottom() - VERSION_MARGIN;
    text.parent = layout;
    version_ = components::Text::create(text);
    version_->display.primaryObject->name = "version";
}

}  // namespace scenes
