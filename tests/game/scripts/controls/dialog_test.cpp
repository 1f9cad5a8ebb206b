/*
 * Checks the dialog from three sides: its geometry inside a 200 x 100 box, the focus ring and
 * touch handling while it is open, and the way it borrows input from its caller. DialogTest
 * supplies parameters and records button clicks by caption, so a test can compare the clicks list
 * with the order it expects. HandOverTest adds a caller with a focus manager and a back handler,
 * and checks that both are suspended or dropped while the dialog is open and restored afterwards.
 */
#include "scripts/controls/dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/utils/graphics.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"
#include "scripts/components/assertion.h"
#include "widget_fixture.h"

namespace controls {
namespace {

using platform::TouchPhase;

// A 200 x 100 dialog on the harness's screen.
class DialogTest : public controls_test::WidgetTest {
public:
    // The screen subscription is made in the initialiser list, so it exists before the body sets
    // up graphics and the scene helpers. The destructor body undoes those two first, and the
    // subscription goes afterwards with the other members.
    DialogTest() : screen(utils::Screen::attach(h.runtime())) {
        utils::GraphicsUtil::init(h.runtime().resources(), {});
        SceneCommon::init({.events = events, .timers = h.runtime().timers()});
    }
    ~DialogTest() override {
        SceneCommon::clearAllBackHandlers();
        utils::GraphicsUtil::init(nullptr, {});
    }

    // Leaves callerInput unset, so a dialog made from these parameters has no input to borrow
    // unless the test adds a caller.
    DialogParams params(std::vector<DialogButtonParams> buttons = {}) {
        DialogParams p;
        p.title = "Buy it?";
        p.width = 200;
        p.height = 100;
        p.buttons = std::move(buttons);
        return p;
    }
    // Without a width the button is sized from its caption. The click handler copies the caption
    // but writes to the fixture's list, so it must not run after the fixture is gone.
    DialogButtonParams button(const std::string& caption, std::optional<double> width = std::nullopt,
                              bool focused = false) {
        return {.caption = caption, .click = [this, caption] { clicks.push_back(caption); }, .width = width,
                .focused = focused};
    }
    // Which buttons show their outline, in list order.
    static std::string outlines(const Dialog& d) {
        std::string out;
        for (const auto& b : d.buttons) out += b->display.highlight->isVisible() ? "F" : "-";
        return out;
    }
    // Takes the middle of the button's drawn bounds, so a simulated touch there lands on the
    // button wherever the dialog was placed.
    platform::Point contentCentre(const ButtonPtr& b) {
        const auto bounds = b->getLayout()->display.primaryObject->contentBounds();
        return {(bounds.xMin + bounds.xMax) / 2, (bounds.yMin + bounds.yMax) / 2};
    }

    platform::Subscription screen;
    std::vector<std::string> clicks;
};

TEST_F(DialogTest, WidthAndHeightAreRequired) {
    DialogParams p;
    // Only the height is given, so the check on the missing width is the one that fires.
    p.height = 100;
    EXPECT_THROW(
        {
            try {
                Dialog::create(p);
            } catch (const components::AssertionError& e) {
                EXPECT_STREQ(e.what(), "A rectangle needs a width.");
                // Rethrown after the message check, because EXPECT_THROW needs the exception to
                // leave the block.
                throw;
            }
        },
        components::AssertionError);
}

TEST_F(DialogTest, TheBoxIsCentredOverAScreenWideOverlay) {
    auto d = Dialog::create(params());
    EXPECT_DOUBLE_EQ(d->display.layout->getX(), utils::Screen::centerX());
    EXPECT_DOUBLE_EQ(d->display.layout->getY(), utils::Screen::centerY());
    EXPECT_EQ(d->display.layout->getWidth(), 200);
    EXPECT_EQ(d->display.overlay->getWidth(), utils::Screen::width());
    EXPECT_EQ(d->display.overlay->getHeight(), utils::Screen::height());
    EXPECT_EQ(d->display.overlay->getLeft(), 0);
    EXPECT_TRUE(d->display.layout->isVisible());
    EXPECT_TRUE(d->display.overlay->isVisible());
    // The overlay lies beneath the box.
    const auto& siblings = d->display.layout->display.primaryObject->parent()->children();
    const auto at = [&](const platform::DisplayObjectPtr& o) { return std::find(siblings.begin(), siblings.end(), o); };
    EXPECT_LT(at(d->display.overlay->display.primaryObject), at(d->display.layout->display.primaryObject));
}

TEST_F(DialogTest, ButtonsAreLaidFromTheRightAlongTheBottom) {
    auto d = Dialog::create(params({button("OK", 50), button("Cancel", 40), button("Later")}));
    ASSERT_EQ(d->buttons.size(), 3u);
    // A button without a width takes its caption's width at size 12 plus 10 of padding.
    const double measured = utils::TextUtil::getWidth("Later", 12, utils::Fonts::defaultFont) + 10;
    // Edges are relative to the box. The first button ends 10 short of the right side, 200 - 10 =
    // 190, and starts at 190 - 50 = 140. Each following one ends 5 left of its neighbour: Cancel
    // at 135 with width 40 starts at 95, and Later ends at 90.
    const std::vector<std::pair<double, double>> expected{{140, 190}, {95, 135}, {90 - measured, 90}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(d->buttons[i]->getLeft(), expected[i].first) << i;
        EXPECT_DOUBLE_EQ(d->buttons[i]->getRight(), expected[i].second) << i;
        // Top 75 plus height 20 gives 95, which leaves 5 below the buttons and 5 between them and
        // the separator at 70.
        EXPECT_DOUBLE_EQ(d->buttons[i]->getTop(), 75) << i;
        EXPECT_DOUBLE_EQ(d->buttons[i]->getHeight(), 20) << i;
        EXPECT_EQ(d->buttons[i]->label->getText(), (std::vector<std::string>{"OK", "Cancel", "Later"}[i]));
    }
}

TEST_F(DialogTest, TitleSeparatorAndContentAreaShareTheBox) {
    auto d = Dialog::create(params());
    const double titleHeight = d->display.titleBg->getHeight();
    // The title bar is inset by 1 on both sides, 200 - 2 = 198; the content area is inset by 3,
    // 200 - 6 = 194.
    EXPECT_EQ(d->display.titleBg->getWidth(), 198);
    EXPECT_EQ(d->display.titleBg->getTop(), 1);
    EXPECT_EQ(d->display.titleText->getText(), "Buy it?");
    // The separator's position is global, so the top of the box is subtracted to get an offset
    // within it.
    EXPECT_EQ(d->display.buttonSeparator->getGlobalCoordinates().y - d->display.layout->getTop(), 70);
    const auto& content = d->getContentLayout();
    EXPECT_EQ(content->getLeft(), 3);
    EXPECT_EQ(content->getTop(), titleHeight + 2);
    EXPECT_EQ(d->display.contentBg->getWidth(), 194);
    // Ends 1 above the separator.
    EXPECT_DOUBLE_EQ(content->getTop() + d->display.contentBg->getHeight(), 69);

    auto p = params();
    p.title = "A title that is long enough to wrap once";
    auto wrapped = Dialog::create(p);
    // A wrapped title makes its bar taller, and the content area must shrink by the same amount so
    // that its lower edge stays above the separator.
    const double grown = wrapped->display.titleBg->getHeight() - titleHeight;
    EXPECT_GT(grown, 0);
    EXPECT_NEAR(wrapped->display.contentBg->getHeight(), d->display.contentBg->getHeight() - grown, 1e-9);
}

TEST_F(DialogTest, WithoutButtonsTheRingIsEmpty) {
    auto d = Dialog::create(params());
    EXPECT_TRUE(d->buttons.empty());
    EXPECT_EQ(d->focusManager->size(), 0u);
    EXPECT_TRUE(d->display.buttonSeparator);
}

TEST_F(DialogTest, ItsOwnRingMovesLeftwardsAndWraps) {
    startWithController();
    auto d = Dialog::create(params({button("OK", 50), button("Cancel", 50), button("Later", 50)}));
    ASSERT_FALSE(d->focusManager->isSuspended());
    EXPECT_EQ(outlines(*d), "F--");  // the rightmost first
    // Moving forward follows the list, which runs right to left on screen. The third step wraps
    // from the last button to the first, and the fourth goes back across the same gap.
    const std::vector<std::pair<bool, std::string>> steps{
        {true, "-F-"}, {true, "--F"}, {true, "F--"}, {false, "--F"}, {false, "-F-"}};
    for (const auto& [forward, expected] : steps) {
        forward ? d->focusManager->next() : d->focusManager->prev();
        EXPECT_EQ(outlines(*d), expected);
    }
    // The steps above end on "-F-", so the trigger must click the second button, Cancel.
    EXPECT_TRUE(d->focusManager->trigger());
    EXPECT_EQ(clicks, std::vector<std::string>{"Cancel"});
    EXPECT_TRUE(d->display.layout->isVisible());  // a press does not close the dialog
}

TEST_F(DialogTest, TheLastMarkedButtonHasTheFocusEvenOnATouchOnlyDevice) {
    for (const bool controller : {true, false}) {
        if (controller) startWithController();
        else start(controls_test::IPHONE);
        // OK and Cancel are both marked as focused, and the later one wins. On the touch-only
        // identity the ring is suspended, yet the outline is still drawn.
        auto d = Dialog::create(params({button("OK", 50, true), button("Cancel", 50, true), button("Later", 50)}));
        EXPECT_EQ(d->focusManager->isSuspended(), !controller);
        EXPECT_EQ(outlines(*d), "-F-") << controller;
        // Removed before the next pass starts the layer again under another identity.
        d->remove();
    }
}

TEST_F(DialogTest, TheOverlaySwallowsTouchesAroundTheBox) {
    int heard = 0;
    components::RectangleParams under;
    under.width = utils::Screen::width();
    under.height = utils::Screen::height();
    under.left = 0;
    under.top = 0;
    // Returns true, so this rectangle would claim the touch itself; the counter is what tells it
    // apart from the overlay.
    under.onTouch = [&](const platform::TouchEvent&) { return ++heard > 0; };
    auto below = components::Rectangle::create(under);
    auto d = Dialog::create(params({button("OK", 50)}));
    // A true result with heard still at 0 means the touch was consumed above the rectangle.
    EXPECT_TRUE(touch(TouchPhase::began, 5, 5));
    EXPECT_TRUE(touch(TouchPhase::ended, 5, 5));
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(clicks.empty());
    const auto ok = contentCentre(d->buttons[0]);
    touch(TouchPhase::began, ok.x, ok.y);
    touch(TouchPhase::ended, ok.x, ok.y);
    EXPECT_EQ(clicks, std::vector<std::string>{"OK"});
    d->remove();
    // The same point now reaches the rectangle, which shows that remove takes the overlay away as
    // well as the box.
    touch(TouchPhase::began, 5, 5);
    EXPECT_EQ(heard, 1);
}

// The caller's focus manager and back handler, as a screen holds them.
class HandOverTest : public DialogTest {
public:
    HandOverTest() {
        // Forced on because these tests start no controller, and the caller's ring has to be
        // running for its suspension to mean anything.
        caller->focusManager = FocusManager::create({.forceOn = true});
        caller->onBack = [this] { return ++backs > 0; };
        caller->backHandler = SceneCommon::addBackHandler(caller->onBack);
    }
    DialogPtr open(bool autoOpen = true) {
        auto p = params({button("OK", 50), button("Cancel", 50)});
        p.callerInput = caller;
        p.autoOpen = autoOpen;
        p.onClose = [this] {
            // By the time onClose runs the caller has its input back.
            closedWithInputBack = !caller->focusManager->isSuspended() && caller->backHandler != nullptr;
        };
        return Dialog::create(p);
    }
    void expectHeldByDialog() {
        EXPECT_TRUE(caller->focusManager->isSuspended());
        EXPECT_FALSE(caller->backHandler);
        // One fewer than before: the caller's handler is gone and the dialog has put none of its
        // own in the count.
        EXPECT_EQ(SceneCommon::liveBackHandlerCount(), handlersBefore - 1);
    }
    void expectGivenBack() {
        EXPECT_FALSE(caller->focusManager->isSuspended());
        ASSERT_TRUE(caller->backHandler);
        // The exact count also catches a handler that was added back twice.
        EXPECT_EQ(SceneCommon::liveBackHandlerCount(), handlersBefore);
    }

    CallerInputPtr caller = std::make_shared<CallerInput>();
    // Member initialisers run before the constructor body, so the 1 stands for the caller's
    // handler that the body is about to add.
    std::size_t handlersBefore = SceneCommon::liveBackHandlerCount() + 1;
    int backs = 0;
    bool closedWithInputBack = false;
};

TEST_F(HandOverTest, EachWayOutGivesTheCallerItsInputBack) {
    struct Case {
        const char* name;
        std::function<void(HandOverTest&, Dialog&)> leave;
    };
    // The cases cover both the button routes, by touch, release callback and focus listener, and
    // the direct calls to hide and remove.
    const std::vector<Case> cases{
        {"first button touched",
         [](HandOverTest& t, Dialog& d) {
             const auto at = t.contentCentre(d.buttons[0]);
             t.touch(TouchPhase::began, at.x, at.y);
             t.touch(TouchPhase::ended, at.x, at.y);
         }},
        {"second button released", [](HandOverTest&, Dialog& d) { d.buttons[1]->callbacks.onRelease(); }},
        {"focused button triggered", [](HandOverTest&, Dialog& d) { d.buttons[0]->focusListener({}); }},
        {"hidden", [](HandOverTest&, Dialog& d) { d.hide(); }},
        {"removed", [](HandOverTest&, Dialog& d) { d.remove(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same caller is used in each pass, so a case that failed to restore it would also
        // disturb the next one.
        auto d = open();
        expectHeldByDialog();
        EXPECT_TRUE(d->holdsCallerInput());
        c.leave(*this, *d);
        expectGivenBack();
        EXPECT_FALSE(d->holdsCallerInput());
        d->remove();  // giving back twice changes nothing
        expectGivenBack();
    }
    EXPECT_TRUE(closedWithInputBack);
    // The three button cases click OK, Cancel and OK; hiding and removing click nothing.
    EXPECT_EQ(clicks, (std::vector<std::string>{"OK", "Cancel", "OK"}));
}

TEST_F(HandOverTest, ClicksRunWithTheInputAlreadyBack) {
    bool backBeforeClick = false;
    auto p = params({DialogButtonParams{.caption = "OK", .click = [&] {
                                            // Read inside the click itself, since a check made
                                            // after onRelease returns could not tell which came
                                            // first.
                                            backBeforeClick = !caller->focusManager->isSuspended() &&
                                                              caller->backHandler != nullptr;
                                        }}});
    p.callerInput = caller;
    auto d = Dialog::create(p);
    d->buttons[0]->callbacks.onRelease();
    EXPECT_TRUE(backBeforeClick);
}

TEST_F(HandOverTest, ADialogBuiltHiddenTakesTheInputWhenShown) {
    auto d = open(false);
    EXPECT_FALSE(d->display.layout->isVisible());
    // A hidden dialog must leave the caller's input alone until show is called.
    expectGivenBack();
    d->show();
    expectHeldByDialog();
    d->hide();
    expectGivenBack();
    EXPECT_TRUE(d->focusManager->isSuspended());
}

}  // namespace
}  // namespace controls
