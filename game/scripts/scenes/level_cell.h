#pragma once
// A level as the level chooser shows it in its grid (and as the map's level card): a pale box with
// the level's picture, its caption and, once it has a score, its stars; a locked level shows its
// locked picture and "Locked". An unlocked cell is pressed like a button: it holds the touch (so
// the grid under it does not scroll), lights up, and launches when the finger lifts inside it.
#include <functional>
#include <memory>

#include "platform/json/json.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/text.h"

namespace scenes {

inline constexpr double LEVEL_WIDTH = 100;
inline constexpr double LEVEL_IMAGE_HEIGHT = 100;
inline constexpr double LEVEL_IMAGE_PADDING = 5;
inline constexpr double LEVEL_TEXT_HEIGHT = 40;
inline constexpr double LEVEL_TEXT_PADDING = 5;
inline constexpr double LEVEL_HEIGHT = LEVEL_IMAGE_HEIGHT + LEVEL_TEXT_HEIGHT + LEVEL_TEXT_PADDING;
inline constexpr double STAR_SIZE = 15, STAR_PADDING = 2;
inline constexpr const char* LOCKED_LEVEL_IMAGE = "images/level_chooser/locked.png";

class LevelCell : public std::enable_shared_from_this<LevelCell> {
public:
    // `level` is the LevelRecord; `onLaunch` runs when an unlocked cell is pressed and released.
    static std::shared_ptr<LevelCell> create(const components::ComponentPtr& parent, const platform::Json& level,
                                             int levelIndex, std::function<void()> onLaunch);

    int levelIndex() const { return levelIndex_; }
    bool unlocked() const { return unlocked_; }
    // The stars shown (0 to 4), or nothing for a level without a score.
    std::optional<int> stars() const { return stars_; }
    const std::shared_ptr<components::AbsoluteLayout>& layout() const { return layout_; }
    const std::shared_ptr<components::Rectangle>& background() const { return background_; }
    const std::shared_ptr<components::Text>& caption() const { return caption_; }
    bool held() const { return held_; }

private:
    LevelCell(const components::ComponentPtr& parent, const platform::Json& level, int levelIndex,
              std::function<void()> onLaunch);
    bool onTouch(const platform::TouchEvent& event);

    std::shared_ptr<components::AbsoluteLayout> layout_;
    std::shared_ptr<components::Rectangle> background_;
    std::shared_ptr<components::Text> caption_;
    std::function<void()> onLaunch_;
    int levelIndex_ = 0;
    bool unlocked_ = false;
    bool held_ = false;
    std::optional<int> stars_;
};

}  // namespace scenes
