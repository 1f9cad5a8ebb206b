#pragma once
// A boss's health bar: a second bar under the hero's, as wide as his and lined up with it, with
// the boss's name above it. It lives in the Level's `bossHealthBar` and `bossHealthBarText` while
// shown; the Vegan counter moves under it and goes back under the hero's bar when it goes. Cut
// scenes leave it on screen.
#include <string>

#include "scripts/components/component_api.h"
#include "scripts/levels/level.h"

namespace levels::templates::BossHealthBar {

struct Look {
    // The boss's colour; the bar draws it at opacity 192.
    double red = 0, green = 0, blue = 0;
    double total = 0;
    std::string caption;
};

void show(levels::Level& level, const Look& look);
// The bar to the boss's hit points; nothing while no bar is shown (before it comes, after it went).
void update(levels::Level& level, double hps);
// Takes bar and caption away and puts the Vegan counter back; nothing while none is shown.
void remove(levels::Level& level);

}  // namespace levels::templates::BossHealthBar
