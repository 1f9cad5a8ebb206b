#pragma once
// The survival chooser: the survival levels as a carousel of cards, one shown at a time, each
// with its picture, caption, description and the highest wave completed on it. Every listed
// level can be played: a touch on its card, or Choose, starts it. The dev-only levels have cards
// in development builds alone. Every visit starts at the first card with the waves read anew.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/controls/button.h"
#include "scripts/scenes/carousel.h"
#include "scripts/scenes/menu_scene.h"

namespace scenes {

// The line a survival card shows for its best wave: nothing before a wave was ever completed.
std::optional<std::string> highestWaveText(std::optional<int> wave);

class SurvivalChooserScene : public MenuScene {
public:
    // Each card's index is its survival level's.
    const std::vector<Carousel::Card>& cards() const { return carousel_->cards(); }
    // The shown card's position, from 1.
    std::size_t currentPosition() const { return carousel_->position(); }
    bool slideRunning() const { return carousel_->slideRunning(); }
    const controls::ButtonPtr& chooseButton() const { return choose_; }
    const controls::ButtonPtr& backButton() const { return back_; }
    const controls::ButtonPtr& previousArrow() const { return carousel_->previousArrow(); }
    const controls::ButtonPtr& nextArrow() const { return carousel_->nextArrow(); }

private:
    void build(const components::ComponentPtr& layout) override;
    std::vector<controls::FocusablePtr> focusables() override {
        return {choose_, carousel_->nextArrow(), carousel_->previousArrow(), back_};
    }
    std::optional<SceneCommon::BackAction> backAction() override;
    void exiting() override { scope_.end(); }

    void addCard(const components::ComponentPtr& parent, int levelIndex, const platform::Json& level);
    void launch(int levelIndex);

    components::Scope scope_;
    // Made anew at every creation, with the card size of the screen of the moment.
    std::optional<Carousel> carousel_;
    bool leaving_ = false;
    std::shared_ptr<components::Text> heading_;
    controls::ButtonPtr back_, choose_;
};

}  // namespace scenes
