/*
 * Builds, updates and removes the bar and caption that the Level holds while a boss is fought. The
 * new bar takes its width and position from the hero's, so the level's header and hero bar must
 * exist before it is shown. The bar pointer doubles as the sign that a bar is up: updating and
 * removing do nothing while it is empty.
 */
#include "r/templates/boss_health_bar.h"

#include "scripts/controls/health_bar.h"
#include "scripts/controls/vegan_counter.h"
#include "scripts/utils/fonts.h"

namespace levels::templates::BossHealthBar {

namespace {

constexpr double BELOW_HERO_BAR = 20;
constexpr double VEGANS_BELOW = 10;
constexpr double CAPTION_FONT_SIZE = 10;
constexpr double OPACITY = 192;

// The hero's bar's bottom in the level layout's coordinates: the bar lies in the header.
double heroBarBottom(const levels::Level& level) { return level.headerLayout->getTop() + level.playerHealthBar->getBottom(); }

}  // namespace

void show(levels::Level& level, const Look& look) {
    const controls::HealthBar& hero = *level.playerHealthBar;
    // The hero's bar is placed within the header but this one within the level's layout, hence the
    // header's offset: a header top of 10 and a hero bar bottom of 40 give 10 + 40 + 20 = 70.
    level.bossHealthBar = controls::HealthBar::create({.hps = look.total,
                                                       .width = hero.getWidth(),
                                                       .maxWidth = hero.getMaxWidth(),
                                                       .color = components::ColorList{look.red, look.green, look.blue, OPACITY},
                                                       .parent = level.layout,
                                                       .left = hero.getLeft(),
                                                       .top = heroBarBottom(level) + BELOW_HERO_BAR});
    components::TextParams caption;
    caption.text = look.caption;
    caption.font = std::string(utils::Fonts::defaultFont);
    caption.fontSize = CAPTION_FONT_SIZE;
    caption.color = components::ColorList{255, 255, 255};
    caption.highlightColor = components::ColorList{0, 0, 0};
    caption.shadowColor = components::ColorList{0, 0, 0, 0};
    caption.parent = level.layout;
    level.bossHealthBarText = components::Text::create(caption);
    level.bossHealthBarText->setLeft(level.bossHealthBar->getLeft());
    // Placed by its bottom edge, the caption stands on the bar whatever its height.
    level.bossHealthBarText->setBottom(level.bossHealthBar->getTop());
    if (level.veganCounter) level.veganCounter->setTop(level.bossHealthBar->getBottom() + VEGANS_BELOW);
}

void update(levels::Level& level, double hps) {
    if (level.bossHealthBar) level.bossHealthBar->setHealth(hps);
}

void remove(levels::Level& level) {
    if (!level.bossHealthBar) return;
    level.bossHealthBar->remove();
    level.bossHealthBar.reset();
    if (level.bossHealthBarText) level.bossHealthBarText->remove();
    level.bossHealthBarText.reset();
    // Worked out afresh from the hero's bar, so show need not remember where the counter stood.
    if (level.veganCounter) level.veganCounter->setTop(heroBarBottom(level) + VEGANS_BELOW);
}

}  // namespace levels::templates::BossHealthBar
