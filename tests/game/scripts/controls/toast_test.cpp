/*
 * Shows toasts on a headless stage and checks their size, place, wrapping, fade and input
 * checking. A test calls Toast::show, takes the live toast back from Toast::shown() and reads its
 * parts by child position. Expected sizes are worked out from the same text measurements at size
 * 14. Time passes only through harness.step, so a toast must be stepped past its display time
 * before a test that expects a single toast shows the next one.
 */
#include "scripts/controls/toast.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scripts/components/image.h"
#include "scripts/components/text.h"
#include "scripts/utils/graphics.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"
#include "touch_widget_fixture.h"

namespace controls {
namespace {

using Toast::ToastImage;
using Toast::ToastOptions;

// The touch fixture supplies the harness; this class adds the screen subscription and the graphics
// setup that toasts with images and measured text rely on.
class ToastTest : public controls_test::TouchWidgetTest {
protected:
    ToastTest() : screen(utils::Screen::attach(harness.runtime())) {
        utils::GraphicsUtil::init(harness.runtime().resources(), {});
    }
    // This body runs before the base class destroys the harness, so the graphics helper lets go of
    // the runtime's resources while they still exist.
    ~ToastTest() override { utils::GraphicsUtil::init(nullptr, {}); }

    // Uses EXPECT because the fatal ASSERT macros cannot be used in a function that returns a
    // value. Callers therefore need their own ASSERT_TRUE: with no toast this returns null, and
    // with several it returns the last one.
    static std::shared_ptr<components::AbsoluteLayout> only() {
        const auto toasts = Toast::shown();
        EXPECT_EQ(toasts.size(), 1u);
        return toasts.empty() ? nullptr : toasts.back();
    }
    // The layout's parts in build order: the image when there is one, the message, the background
    // (drawn at the back).
    static const components::ComponentAPI& part(const components::AbsoluteLayout& toast, std::size_t index) {
        return *toast.getChild(index)->component;
    }
    // Child positions count from 1, so the number of children is also the position of the last
    // part: 2 without an image, 3 with one beside the message.
    static const components::ComponentAPI& background(const components::AbsoluteLayout& toast) {
        return part(toast, toast.nbrOfChildren());
    }
    static double width(const std::string& m) { return utils::TextUtil::getWidth(m, 14, utils::Fonts::defaultFont); }

    platform::Subscription screen;
};

TEST_F(ToastTest, SizesFollowTheMessageAndTheImage) {
    const std::string message = "Saved";
    const double mw = width(message);
    const double mh = utils::TextUtil::getHeight(message, mw, 14, utils::Fonts::defaultFont);
    struct Case {
        const char* name;
        std::optional<ToastImage> image;
        // The size the toast is measured at, which its background exceeds by a padding each side.
        double width, height;
    };
    // The image beside adds 60 to the message width: 10 before the text, 10 between, 30 of image
    // and 10 after; its height is 30 + 10. An ignored image takes no room next to the text and
    // counts only as a minimum, so 200 wide gives 200 + 20.
    const std::vector<Case> cases{
        {"no image", std::nullopt, mw + 20, mh},
        {"image beside", ToastImage{.file = "images/buttons/star.png", .width = 30, .height = 30}, mw + 60, 40},
        {"small ignored image", ToastImage{.file = "images/buttons/star.png", .width = 4, .height = 4, .ignore = true},
         mw + 20, std::max(mh, 4.0) + 10},
        {"wide ignored image", ToastImage{.file = "images/buttons/star.png", .width = 200, .height = 8, .ignore = true},
         220, std::max(mh, 8.0) + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Toast::show(ToastOptions{.message = message, .image = c.image});
        const auto toast = only();
        ASSERT_TRUE(toast);
        const auto& bg = background(*toast);
        // The padding is 10 left and right and 5 above and below, which is why the background
        // starts at -10, -5 in the toast's own coordinates.
        EXPECT_NEAR(bg.getWidth(), c.width + 20, 1e-9);
        EXPECT_NEAR(bg.getHeight(), c.height + 10, 1e-9);
        EXPECT_EQ(bg.getLeft(), -10);
        EXPECT_EQ(bg.getTop(), -5);
        // The background is built last but must be the first display child, or it would cover the
        // message.
        EXPECT_EQ(static_cast<platform::Group&>(*toast->display.primaryObject).children().front(), bg.display.primaryObject);
        EXPECT_NEAR(toast->getX(), utils::Screen::centerX(), 1e-9);
        // The vertical place depends on the message height alone, even when an image makes the
        // toast taller.
        EXPECT_NEAR(toast->getY(), utils::Screen::height() - 75 - mh, 1e-9);
        // 160 frames at 30 a second are about 5333 ms, beyond the default 5000, so the next case
        // starts with no toast left.
        harness.step(160);  // past the fade
        EXPECT_TRUE(Toast::shown().empty());
    }
}

TEST_F(ToastTest, AnImageBesideTheMessageSitsAtTheRightEnd) {
    Toast::show(ToastOptions{.message = "New hat", .image = ToastImage{.file = "images/buttons/star.png",
                                                                       .width = 30, .height = 30,
                                                                       .color = utils::ColorList{255, 0, 0}}});
    const auto toast = only();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->getHeight(), 40);  // inside a background 50 high
    EXPECT_EQ(background(*toast).getHeight(), 50);
    const auto& image = part(*toast, 1);
    EXPECT_NEAR(image.getRight(), toast->getWidth() - 10, 1e-9);
    EXPECT_EQ(image.getY(), 20);
    const auto& text = dynamic_cast<const components::Text&>(part(*toast, 2));
    EXPECT_EQ(text.getText(), "New hat");
    EXPECT_EQ(text.getLeft(), 10);
    EXPECT_EQ(text.getY(), 20);
}

TEST_F(ToastTest, ALongMessageWrapsAtTheMaximumWidth) {
    // Growing the text to over one and a half times the limit guarantees that it cannot fit on one
    // line.
    std::string message;
    while (width(message) <= Toast::maxWidth() * 1.5) message += "all the way across ";
    EXPECT_EQ(Toast::maxWidth(), utils::Screen::width() - 40);
    Toast::show(message);
    auto toast = only();
    ASSERT_TRUE(toast);
    const auto& text = part(*toast, 1);
    EXPECT_EQ(text.getWidth(), Toast::maxWidth());
    EXPECT_GT(text.getHeight(), 2 * 14);
    harness.step(160);

    Toast::show(ToastOptions{.message = message, .image = ToastImage{.file = "images/buttons/star.png", .width = 30,
                                                                      .height = 30}});
    toast = only();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->getWidth(), Toast::maxWidth());
    // The image takes the same 60 out of the maximum width that it adds to a short message.
    EXPECT_EQ(part(*toast, 2).getWidth(), Toast::maxWidth() - 60);
}

TEST_F(ToastTest, FadesOnTheClockAndRemovesItself) {
    struct Case {
        std::optional<double> displayTime;
        double lasts;
    };
    for (const Case c : {Case{std::nullopt, 5000}, Case{1000, 1000}}) {
        if (c.displayTime) Toast::show("Thanks!", *c.displayTime);
        else Toast::show("Thanks!");
        const auto toast = only();
        ASSERT_TRUE(toast);
        // Rounds up to whole frames: 2500 ms become 75 frames and 500 ms become 15.
        const auto frames = [](double ms) { return int(std::ceil(ms * 30 / 1000)); };
        harness.step(frames(c.lasts / 2));
        EXPECT_GT(toast->getAlpha(), 0.9);  // nearly opaque most of the time
        // Stops just short of the end: for 1000 ms that is 15 + 13 = 28 frames, about 933 ms. The
        // 3 frames that follow reach 31, about 1033 ms.
        harness.step(frames(c.lasts / 2) - 2);
        EXPECT_FALSE(toast->isRemoved());
        EXPECT_LT(toast->getAlpha(), 0.5);  // vanishing near the end
        harness.step(3);
        EXPECT_TRUE(toast->isRemoved());
        EXPECT_TRUE(Toast::shown().empty());
    }
}

TEST_F(ToastTest, ToastsShownTogetherOverlapOnTheTopLayer) {
    Toast::show("One");
    // One second later the first toast is still inside its 5000 ms, so both are up together.
    harness.step(30);
    Toast::show("Two");
    const auto toasts = Toast::shown();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0]->getY(), toasts[1]->getY());
    for (const auto& t : toasts) EXPECT_EQ(t->display.primaryObject->parent(), harness.stage().top().get());
    EXPECT_FALSE(harness.stage().top()->children().empty());
}

TEST_F(ToastTest, OptionsFromDataAreATextOrARecord) {
    Toast::show(utils::Value("From text"));
    Toast::show(utils::Value{{"message", "From record"},
                             {"image", {{"file", "images/buttons/star.png"}, {"width", 30}, {"height", 30}}}});
    const auto toasts = Toast::shown();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(dynamic_cast<const components::Text&>(part(*toasts[0], 1)).getText(), "From text");
    EXPECT_EQ(toasts[1]->getHeight(), 40);
    for (const auto& bad : {utils::Value(3), utils::Value::array({"x"}), utils::Value()})
        EXPECT_EQ(controls_test::assertionOf([&] { Toast::show(bad); }),
                  "The first argument to Toast.show must be a string or a table.");
    EXPECT_EQ(controls_test::assertionOf([] {
                  Toast::show(ToastOptions{.message = "x", .image = ToastImage{.file = "images/buttons/star.png"}});
              }),
              "A toast's image needs a width and a height.");
    // The refused calls must not leave a half-built toast behind.
    EXPECT_EQ(Toast::shown().size(), 2u);
}

}  // namespace
}  // namespace controls
