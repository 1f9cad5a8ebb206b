#pragma once
// The boss introduction: the three backdrop frames flash by, then the boss's portrait, name
// plate and blurb drop in one after another, each with a thunk, and the whole holds for three
// seconds. A boss level gives only its three pictures; it may put its own lead-in (a pan to the
// boss, a pause) before the introduction.
#include <functional>
#include <string>
#include <vector>

#include "scripts/engine/cut_scene.h"

namespace levels::templates {

// A picture of the introduction: its file in the level's folder, its size and its left edge.
struct IntroPanel {
    std::string file;
    double width = 0, height = 0;
    double left = 0;
};

struct BossIntro {
    // The level's folder, where the pictures lie: "r/worlds/<world>/levels/<level>/".
    std::string levelFolder;
    IntroPanel portrait, namePlate, blurb;
};

// A left edge `inset` units in from the screen's right edge, as the screen is now.
double fromScreenRight(double inset);

// The eight actions of the introduction, in their fixed order.
std::vector<engine::CutSceneAction> bossIntroActions(const BossIntro& intro);
// The cut scene of a boss level: its lead-in, then the introduction, over a paused World, with
// every picture loaded up front.
engine::CutSceneScript bossIntroCutScene(const BossIntro& intro, std::vector<engine::CutSceneAction> leadIn,
                                         std::function<void()> onComplete);

}  // namespace levels::templates
