// The loading overlay over a level's scene: a black screen with the caption standing on the
// progress bar's left end, the caption naming each step as it starts and the fill growing by the
// steps done (its left edge fixed) up to "Load Complete!" after the last; it takes the touches
// meant for the scene beneath, lays itself out again when the device turns to its other
// landscape side, and hears no rotation once it has gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scripts/services/loading_game.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"
#include "scripts/utils/screen.h"

namespace {

namespace Loader = services::ResourceLoader;
using Look = overlays::ResourceLoadingLook;
using loadingtest::LoadingGame;
namespace Screen = utils::Screen;

// The overlay as it shows itself just before it goes: the loader hides it in the same timer pass
// as the last step's end, so no frame is drawn in between.
struct WatchedOverlay : overlays::ResourceLoadingOverlay {
    std::function<void(const overlays::ResourceLoadingParts&)> onLeaving;
    void exit(const platform::SceneEvent& event) override {
        if (parts() && onLeaving) onLeaving(*parts());
        ResourceLoadingOverlay::exit(event);
    }
};

// What the test reads of the overlay at one moment.
struct Shown {
    std::string caption;
    double fillWidth, fillLeft, fillTop, captionLeft, captionBottom;
};

Shown read(const overlays::ResourceLoadingParts& parts) {
    return {parts.caption->getText(), parts.fill->getWidth(),     parts.fill->getLeft(),
            parts.fill->getTop(),     parts.caption->getLeft(), parts.caption->getBottom()};
}

double barLeft() { return Screen::centerX() - Look::BAR_WIDTH / 2; }
double barTop() { return Screen::centerY() - Look::BAR_HEIGHT / 2; }

void expectPlaced(const Shown& shown) {
    EXPECT_DOUBLE_EQ(shown.fillLeft, barLeft() + 1);
    EXPECT_DOUBLE_EQ(shown.fillTop, barTop() + 1);
    EXPECT_DOUBLE_EQ(shown.captionLeft, barLeft());
    EXPECT_DOUBLE_EQ(shown.captionBottom, barTop());
}

using LoadingOverlay = LoadingGame;

TEST_F(LoadingOverlay, BeforeTheFirstStepABlackScreenShowsLoadingAboveAnEmptyBar) {
    begin();
    scenes().showOverlay(overlays::RESOURCE_LOADING_OVERLAY);
    const overlays::ResourceLoadingParts* parts = shownParts();
    ASSERT_NE(parts, nullptr);

    const platform::Rect backdrop = parts->backdrop->display.primaryObject->contentBounds();
    EXPECT_DOUBLE_EQ(backdrop.xMin, Screen::left());
    EXPECT_DOUBLE_EQ(backdrop.yMin, Screen::top());
    EXPECT_DOUBLE_EQ(backdrop.width(), Screen::width());
    EXPECT_GE(backdrop.yMax, Screen::bottom());
    EXPECT_EQ(parts->backdrop->display.primaryObject->fill(), platform::Fill(platform::Color{0, 0, 0, 1}));

    const auto& caption = dynamic_cast<const platform::Text&>(*parts->caption->display.primaryObject);
    EXPECT_EQ(caption.text(), Look::FIRST_CAPTION);
    EXPECT_DOUBLE_EQ(caption.fontSize(), 14);
    EXPECT_NE(caption.font().find("Roboto"), std::string::npos) << caption.font();

    EXPECT_DOUBLE_EQ(parts->outline->getX(), Screen::centerX());
    EXPECT_DOUBLE_EQ(parts->outline->getY(), Screen::centerY());
    EXPECT_DOUBLE_EQ(parts->outline->getWidth(), 300);
    EXPECT_DOUBLE_EQ(parts->outline->getHeight(), 25);
    const platform::DisplayObject& outline = *parts->outline->display.primaryObject;
    EXPECT_EQ(outline.fill(), platform::Fill(platform::Color{0, 0, 0, 0}));
    EXPECT_EQ(outline.strokeColor(), (platform::Color{1, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(outline.strokeWidth(), 1);

    const Shown shown = read(*parts);
    EXPECT_DOUBLE_EQ(shown.fillWidth, 0);
    EXPECT_DOUBLE_EQ(parts->fill->getHeight(), 23);
    EXPECT_EQ(parts->fill->display.primaryObject->fill(),
              platform::Fill(platform::Color{1, 203.0 / 255, 219.0 / 255, 1}));
    expectPlaced(shown);
}

TEST_F(LoadingOverlay, EachStepIsNamedAndTheBarFillsByStepsDoneUpToLoadComplete) {
    for (int total : {1, 2, 21}) {
        SCOPED_TRACE(std::to_string(total) + " steps");
        begin();
        std::optional<Shown> leaving;
        scenes().registerScene(overlays::RESOURCE_LOADING_OVERLAY, [&leaving] {
            auto overlay = std::make_unique<WatchedOverlay>();
            overlay->onLeaving = [&leaving](const overlays::ResourceLoadingParts& parts) { leaving = read(parts); };
            return overlay;
        });
        // Each step reads the overlay as the step before left it, with its own name shown.
        std::vector<Shown> seen;
        for (int k = 1; k <= total; ++k) {
            Loader::addStep("Step " + std::to_string(k), [&] {
                const overlays::ResourceLoadingParts* parts = shownParts();
                ASSERT_NE(parts, nullptr);
                seen.push_back(read(*parts));
            });
        }
        Loader::start();
        h->step(total + 1);

        ASSERT_EQ(seen.size(), static_cast<std::size_t>(total));
        for (int k = 1; k <= total; ++k) {
            SCOPED_TRACE("at step " + std::to_string(k));
            const Shown& shown = seen[static_cast<std::size_t>(k - 1)];
            EXPECT_EQ(shown.caption, "Loading Step " + std::to_string(k) + "...");
            EXPECT_NEAR(shown.fillWidth, 298.0 * (k - 1) / total, 1e-9);
            expectPlaced(shown);
        }
        ASSERT_TRUE(leaving.has_value());
        EXPECT_EQ(leaving->caption, "Load Complete!");
        EXPECT_DOUBLE_EQ(leaving->fillWidth, 298);
        expectPlaced(*leaving);
        EXPECT_FALSE(loadingShown());

        game.reset();
        h.reset();
    }
}

TEST_F(LoadingOverlay, ItTakesTheTouchesMeantForTheSceneBeneath) {
    begin();
    int touches = 0;
    auto target = std::make_shared<platform::Rectangle>(Screen::width(), Screen::height());
    target->setPosition(Screen::centerX(), Screen::centerY());
    target->addTouchListener([&touches](const platform::TouchEvent& event) {
        touches += event.phase == platform::TouchPhase::began;
        return true;
    });
    scenes().currentScene()->view().insert(target);

    for (const char* name : {"Map", "World", "Sounds"}) Loader::addStep(name, [] {});
    Loader::start();
    h->tap(Screen::centerX(), Screen::centerY() + 60);
    h->step();
    EXPECT_EQ(touches, 0) << "a touch while loading";
    h->step(3);
    ASSERT_FALSE(loadingShown());
    h->tap(Screen::centerX(), Screen::centerY() + 60);
    h->step();
    EXPECT_EQ(touches, 1) << "a touch after the load";
}

TEST_F(LoadingOverlay, ARotationToTheOtherLandscapeSideLaysItOutAgainUntilItHasGone) {
    begin();
    scenes().showOverlay(overlays::RESOURCE_LOADING_OVERLAY);
    ASSERT_NE(shownParts(), nullptr);
    const overlays::ResourceLoadingParts parts = *shownParts();
    auto displace = [&parts] {
        for (const components::ComponentPtr& part : {components::ComponentPtr(parts.caption),
                                                     components::ComponentPtr(parts.outline),
                                                     components::ComponentPtr(parts.fill)}) {
            part->setX(3);
            part->setY(4);
        }
    };
    auto displaced = [&parts] { return parts.outline->getX() == 3 && parts.caption->getX() == 3 && parts.fill->getX() == 3; };

    displace();
    h->runtime().setOrientation(platform::Orientation::landscapeLeft);
    h->step();
    EXPECT_DOUBLE_EQ(parts.outline->getX(), Screen::centerX());
    EXPECT_DOUBLE_EQ(parts.outline->getY(), Screen::centerY());
    expectPlaced(read(parts));

    // The same side again is no change, and neither is a portrait one.
    for (platform::Orientation side : {platform::Orientation::landscapeLeft, platform::Orientation::portrait}) {
        displace();
        h->runtime().setOrientation(side);
        h->step();
        EXPECT_TRUE(displaced());
    }

    scenes().hideOverlay();
    h->step();
    ASSERT_FALSE(loadingShown());
    displace();
    h->runtime().setOrientation(platform::Orientation::landscapeRight);
    h->step();
    EXPECT_TRUE(displaced()) << "a rotation reached the overlay after it had gone";
}

}  // namespace
