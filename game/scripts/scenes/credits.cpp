/*
 * Rolls the credits up the screen, entry by entry, from a JSON list. build() starts the first
 * entry; each roll() sets its entry moving and times the next, until the last one stops at the
 * centre and finish() leaves only Back. Every movement and delay runs through the scene's scope,
 * so pausing that scope halts the whole roll and resuming carries it on. Pause and Resume share
 * one place and swap visibility, and the paused and complete flags decide which calls still act.
 */
#include "scripts/scenes/credits.h"

#include "scripts/components/line.h"
#include "scripts/components/text.h"
#include "scripts/controls/linearlayout.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/scenes/options.h"
#include "scripts/scenes/title.h"
#include "scripts/services/sound.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/resources.h"
#include "scripts/utils/screen.h"

namespace scenes {

namespace {
constexpr double SECTION_FONT_SIZE = 24, TITLE_FONT_SIZE = 20, LINE_FONT_SIZE = 14, URL_FONT_SIZE = 14;
constexpr double BUTTON_WIDTH = 100, BUTTON_HEIGHT = 25, BUTTON_MARGIN = 10;
constexpr double SECTION_UNDERLINE = 2, URL_UNDERLINE = 1;
// The address's underline overlaps the foot of its text.
constexpr double URL_UNDERLINE_RISE = 5;

// A missing field and one that is not a string both give nothing, so a malformed field drops its
// own text and not the entry.
std::optional<std::string> textField(const platform::Json& entry, const char* field) {
    const auto it = entry.find(field);
    if (it == entry.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::shared_ptr<components::Text> creditText(const components::ComponentPtr& list, const std::string& text, double size) {
    components::TextParams p;
    p.text = text;
    p.font = std::string(utils::Fonts::defaultFont);
    p.fontSize = size;
    p.highlightColor = components::ColorList{0, 0, 0};
    p.shadowColor = components::ColorList{0, 0, 0, 0};
    auto made = components::Text::create(p);
    // Joined afterwards: a component made inside a parent keeps its own place, not the list's.
    made->setParent(list);
    return made;
}

// A white line as wide as the text above it, centred under it.
void underline(const components::ComponentPtr& list, const components::Text& text, double thickness, double rise) {
    components::LineParams p;
    // About its own origin, which the list puts on the centre line.
    p.points = std::vector<double>{-text.getWidth() / 2, 0, text.getWidth() / 2, 0};
    p.strokeColor = components::ColorList{255, 255, 255};
    p.strokeWidth = thickness;
    auto line = components::Line::create(p);
    // A negative top margin pulls the line up into the text: a rise of 5 becomes a margin of -5.
    const components::InsertParams place{.marginTop = -rise};
    line->setParent(list, &place);
}
}  // namespace

double nextCreditDelay(const platform::Json& entry, double entryHeight) {
    // A section heading is followed after a fixed time; any other entry adds time for its height,
    // so a tall one has room to clear before the next starts.
    if (entry.is_object() && entry.contains("section")) return SECTION_CREDIT_DELAY;
    return NORMAL_CREDIT_DELAY + CREDIT_HEIGHT_DELAY_SCALE * entryHeight;
}

// An empty reader falls back to the bundled JSON. The reader is only kept here and runs at each
// build.
CreditsScene::CreditsScene(platform::Browser* browser, std::function<platform::Json()> readCredits)
    : MenuScene({.reloadOnRotation = false, .analytics = MenuFrameOptions::SceneEvent::onCreate}),
      browser_(browser),
      readCredits_(readCredits ? std::move(readCredits) : [] { return utils::Resources::fromJson(CREDITS_JSON); }) {}

void CreditsScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    if (services::SoundService* sound = services::SoundService::current()) sound->startMusic(services::SoundService::THEME);
    layout_ = layout;
    // A scene built again must not start with the last run's entries or its paused or complete
    // state.
    onScreen_.clear();
    paused_ = complete_ = false;
    credits_ = readCredits_();
    // The first entry passes under the buttons, every later one over them.
    roll(0);

    const double top = Screen::bottom() - BUTTON_HEIGHT - BUTTON_MARGIN;
    back_ = renderBackButton(layout, Screen::left() + BUTTON_MARGIN, top);
    const double right = Screen::right() - BUTTON_WIDTH - BUTTON_MARGIN;
    pause_ = SceneCommon::renderCommonButton(
        {.caption = services::StringsService::getString("buttons.pause"), .listener = [this] { pause(); }, .parent = layout, .left = right, .top = top});
    parts::name(*pause_->getLayout(), "buttons.pause");
    resume_ = SceneCommon::renderCommonButton(
        {.caption = services::StringsService::getString("buttons.resume"), .listener = [this] { resume(); }, .parent = layout, .left = right, .top = top});
    parts::name(*resume_->getLayout(), "buttons.resume");
    // The roll starts unpaused, so Resume waits hidden in the place it shares with Pause.
    resume_->setVisible(false);
}

std::optional<SceneCommon::BackAction> CreditsScene::backAction() {
    return [this] {
        goTo(OPTIONS_SCENE);
        return true;
    };
}

components::ComponentPtr CreditsScene::makeEntry(const platform::Json& entry) {
    namespace Screen = utils::Screen;
    components::LinearLayoutParams p;
    p.parent = layout_;
    p.width = Screen::width();
    auto list = components::LinearLayout::create(p);
    list->setLeft(Screen::centerX() - Screen::width() / 2);
    // An entry that is not an object still yields an empty list, so it rolls like the others and
    // the chain goes on.
    if (!entry.is_object()) return list;
    if (const auto section = textField(entry, "section"))
        underline(list, *creditText(list, *section, SECTION_FONT_SIZE), SECTION_UNDERLINE, 0);
    if (const auto title = textField(entry, "title")) creditText(list, *title, TITLE_FONT_SIZE);
    if (const auto line = textField(entry, "line")) creditText(list, *line, LINE_FONT_SIZE);
    if (const auto lines = entry.find("lines"); lines != entry.end() && lines->is_array()) {
        for (const platform::Json& text : *lines)
            if (text.is_string()) creditText(list, text.get<std::string>(), LINE_FONT_SIZE);
    }
    if (const auto url = textField(entry, "url")) {
        underline(list, *creditText(list, *url, URL_FONT_SIZE), URL_UNDERLINE, URL_UNDERLINE_RISE);
        // The address is copied into the listener, which outlives this call. Pausing first holds
        // the roll while the browser is in front; without a browser the touch only pauses.
        list->setOnTouch([this, address = *url](const platform::TouchEvent& event) {
            if (event.phase != platform::TouchPhase::ended) return false;
            pause();
            if (browser_) browser_->openURL(address);
            // What lies beneath hears the touch too.
            return false;
        });
    }
    return list;
}

void CreditsScene::roll(std::size_t index) {
    namespace Screen = utils::Screen;
    // The last entry also times a next roll, which ends the chain here with index equal to the
    // size.
    if (!credits_.is_array() || index >= credits_.size()) return;
    const platform::Json& entry = credits_[index];
    components::ComponentPtr made = makeEntry(entry);
    parts::name(*made, "credit" + std::to_string(index + 1));
    // Starts with its top on the screen's bottom edge, just out of sight.
    made->setTop(Screen::bottom());
    onScreen_.push_back(made);

    platform::TransitionParams rise;
    // The y below is a distance to move, not a place to reach.
    rise.delta = true;
    const std::weak_ptr<components::ComponentAPI> weak = made;
    if (index + 1 == credits_.size()) {
        // With the bottom at 320, the centre at 160 and an entry 40 high, the entry's bottom
        // starts at 360 and moves by -200, coming to rest on the centre. That is about half the
        // usual way, hence half the time.
        rise.y = Screen::centerY() - made->getBottom();
        rise.time = CREDIT_ROLL_TIME / 2;
        rise.onComplete = [this] { finish(); };
    } else {
        // From a top of 320 it moves by -320 less the gap, which ends with the top at
        // -CREDIT_END_GAP.
        rise.y = -CREDIT_END_GAP - made->getTop();
        rise.time = CREDIT_ROLL_TIME;
        rise.onComplete = [this, weak] {
            if (auto done = weak.lock()) leave(done);
        };
    }
    scope_.to(made->display.primaryObject, std::move(rise));
    // The next entry is timed from this one's start, not its end, so several can be on screen at
    // once.
    scope_.performWithDelay(nextCreditDelay(entry, made->getHeight()), [this, index](const platform::TimerEvent&) { roll(index + 1); });
}

void CreditsScene::leave(const components::ComponentPtr& entry) {
    std::erase(onScreen_, entry);
    entry->remove();
}

void CreditsScene::finish() {
    // From here pause() and resume() return at once, which keeps a later touch on an address from
    // using the destroyed buttons.
    complete_ = true;
    paused_ = false;
    // Back takes the focus first, as the only one of the three buttons that stays.
    if (focusManager()) focusManager()->focus(back_);
    // Hidden first, so the focus ring skips them once they are gone.
    for (const controls::ButtonPtr& button : {pause_, resume_}) {
        button->setVisible(false);
        button->destroy();
    }
}

void CreditsScene::pause() {
    // A touch on an address calls this too, so it may come when the roll is already paused or
    // over.
    if (complete_ || paused_) return;
    paused_ = true;
    scope_.pause();
    pause_->setVisible(false);
    resume_->setVisible(true);
    // The focus follows the swap, so it does not stay on the button just hidden.
    if (focusManager()) focusManager()->focus(resume_);
}

void CreditsScene::resume() {
    if (complete_ || !paused_) return;
    paused_ = false;
    scope_.resume();
    resume_->setVisible(false);
    pause_->setVisible(true);
    if (focusManager()) focusManager()->focus(pause_);
}

}  // namespace scenes
