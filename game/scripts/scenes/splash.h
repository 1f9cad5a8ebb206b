#pragma once
// The first screen of every run, and where the error handler restarts the menus: the chorus and
// the theme music start, then the three title pictures slide in one after the other, and a
// moment after the last has come to rest the game goes on to the title by itself. The splash has
// no back handler, no focus and no rotation reload; nothing the player does leaves it early.
//
// Its timers and slides belong to the visit: leaving the splash (the error handler can send the
// game here again at any moment) cancels them, so a visit that has ended never moves the game on.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/scene/scene.h"
#include "scripts/components/image.h"
#include "scripts/components/scene_layout.h"
#include "scripts/components/scope.h"

namespace scenes {

inline constexpr const char* SPLASH_SCENE = "scripts.scenes.splash";

struct SplashImage {
    const char* file;
    bool fromRight;       // comes in from the right and rests between 50 and W (else from the left, 0 to W - 50)
    double extraDelayMs;  // on top of its place in the sequence
};
inline constexpr int SPLASH_IMAGE_COUNT = 3;
inline constexpr std::array<SplashImage, SPLASH_IMAGE_COUNT> SPLASH_IMAGES{{
    {"images/splash/first.png", true, 0},
    {"images/splash/second.png", false, 0},
    {"images/splash/third.png", true, 100},
}};

// Where the three pictures go on a screen, shared with the title, which shows them at rest.
// Each picture has a row of imageWidth x imageHeight; the pictures are drawn for the rows of a
// 568 x 320 screen (518 x 70), so on other proportions each keeps its own, as large as fits its
// row and centred in it, instead of being stretched.
struct SplashGeometry {
    static constexpr double PICTURE_ASPECT = 518.0 / 70.0;  // width over height

    double top;            // of the first row
    double verticalGap = 10;
    double horizontalGap = 50;
    double imageWidth;
    double imageHeight;

    static SplashGeometry compute(double screenWidth, double screenHeight, double screenTop);
    double imageTop(int index) const { return top + index * (imageHeight + verticalGap); }
    double pictureWidth() const { return std::min(imageWidth, imageHeight * PICTURE_ASPECT); }
    double pictureHeight() const { return std::min(imageHeight, imageWidth / PICTURE_ASPECT); }
    // The picture's centre in its row, from the row's left and top edges.
    double pictureCentreX() const { return imageWidth / 2; }
    double pictureCentreY(int index) const { return imageTop(index) + imageHeight / 2; }
};

struct SplashTiming {
    static constexpr double PICTURES_AFTER_MS = 850;
    static constexpr double SLIDE_MS = 1000;
    // Each slide starts this long before the one before it would have ended.
    static constexpr double HEAD_START_MS = 500;
    static constexpr double LINGER_MS = 1000;

    // After the pictures appear: 0, 500 and 1100 ms.
    static double slideDelay(int index) {
        return index * (SLIDE_MS - HEAD_START_MS) + SPLASH_IMAGES[static_cast<std::size_t>(index)].extraDelayMs;
    }
    // From entering the splash to going to the title: about 3950 ms.
    static double totalMs() { return PICTURES_AFTER_MS + slideDelay(SPLASH_IMAGE_COUNT - 1) + SLIDE_MS + LINGER_MS; }
};

class SplashScene : public platform::Scene {
public:
    SplashScene();

    // The geometry computed when the splash was first used by the running game; not again per visit.
    static const SplashGeometry& geometry();

    void create(const platform::SceneEvent& event) override;
    void enter(const platform::SceneEvent& event) override;
    void exit(const platform::SceneEvent& event) override;
    void didExit(const platform::SceneEvent& event) override;

    const std::vector<std::shared_ptr<components::Image>>& images() const { return images_; }

private:
    void showPictures(platform::SceneManager& scenes);

    std::shared_ptr<components::SceneLayout> layout_, leavingLayout_;
    // From enter to exit: the pictures' timers and slides.
    std::optional<components::Scope> scope_;
    std::vector<std::shared_ptr<components::Image>> images_;
};

}  // namespace scenes
