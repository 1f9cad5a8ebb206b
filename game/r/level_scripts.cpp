/*
 * Builds the list that ties each level's scene name to the function that builds the level. Nothing
 * is built while the list is made: a row holds only a name and a callable. The test levels come
 * first, then survival, the paradise levels and the spare ones.
 */
#include "r/level_scripts.h"

#include <utility>

#include "r/survival/1/level.h"
#include "r/worlds/paradise/levels/1-1/level.h"
#include "r/worlds/paradise/levels/1-2/level.h"
#include "r/worlds/paradise/levels/1-3/level.h"
#include "r/worlds/paradise/levels/1-4/level.h"
#include "r/worlds/paradise/levels/1-5/level.h"
#include "r/worlds/paradise/levels/1-6/level.h"
#include "r/worlds/paradise/levels/1-7/level.h"
#include "r/worlds/paradise/levels/1-8/level.h"
#include "r/worlds/paradise/levels/1-9/level.h"
#include "r/worlds/paradise/levels/1-10/level.h"
#include "r/worlds/paradise/levels/1-11/level.h"
#include "r/worlds/paradise/levels/1-12/level.h"
#include "r/worlds/paradise/levels/1-13/level.h"
#include "r/worlds/paradise/levels/1-14/level.h"
#include "r/worlds/paradise/levels/1-15/level.h"
#include "r/worlds/paradise/levels/1-16/level.h"
#include "r/worlds/paradise/levels/old level 2/level.h"
#include "r/worlds/paradise/levels/old level 3/level.h"
#include "r/worlds/testering/levels/path_test/path_test.h"
#include "r/worlds/testering/levels/switch_test/switch_test.h"
#include "r/worlds/testering/levels/test_levels.h"
#include "r/worlds/testering/levels/x-1/x-1.h"
#include "scripts/levels/campaign_factory.h"

namespace r {

// The folder names contain spaces, and the scene names must keep them exactly.
std::vector<levels::LevelScripts::Module> spareLevelScripts() {
    return {{"r/worlds/paradise/levels/old level 2/level", levels::paradise::old_level_2::build},
            {"r/worlds/paradise/levels/old level 3/level", levels::paradise::old_level_3::build}};
}

std::vector<levels::LevelScripts::Module> levelScripts() {
    namespace testering = levels::testering;
    std::vector<levels::LevelScripts::Module> all;
    for (testering::PlainTestLevel& level : testering::plainTestLevels()) {
        // The closure owns its parameters, so they outlast this loop. It is not mutable, so
        // CampaignFactory::build gets them as const and a second call starts from the same values.
        all.push_back({level.sceneName, [params = std::move(level.params)] { return levels::CampaignFactory::build(params); }});
    }
    all.push_back({"r/worlds/testering/levels/switch_test/switch_test", testering::SwitchTest::build});
    all.push_back({"r/worlds/testering/levels/x-1/x-1", testering::X1Level::build});
    all.push_back({"r/worlds/testering/levels/path_test/path_test", testering::pathTest});
    all.push_back({"r/survival/1/level", levels::survival::build});
    namespace paradise = levels::paradise;
    // Plain function pointers, so a build listed here must take no arguments and return the
    // Factory type itself.
    const std::pair<const char*, platform::SceneManager::Factory (*)()> worldOne[] = {
        {"1-1", paradise::level1_1::build},
        {"1-2", paradise::ThreeGatesLevel::build},
        {"1-3", paradise::BarnLevel::build},
        {"1-4", paradise::level1_4::build},
        {"1-5", paradise::level1_5::build},
        {"1-6", paradise::level1_6::build},
        {"1-7", paradise::level1_7::build},
        {"1-8", paradise::FarmerLevel::build},
        {"1-9", paradise::level1_9::build},
        {"1-10", paradise::VegansLevel::build},
        {"1-11", paradise::level1_11::build},
        {"1-12", paradise::PistonLessonLevel::build},
        {"1-13", paradise::level1_13::build},
        {"1-14", paradise::level1_14::build},
        {"1-15", paradise::CountdownLevel::build},
        {"1-16", paradise::GraveyardLevel::build},
    };
    for (const auto& [level, build] : worldOne) {
        // "1-4" becomes "r/worlds/paradise/levels/1-4/level". The prefix is made a std::string
        // first because two C strings cannot be joined with +.
        all.push_back({std::string("r/worlds/paradise/levels/") + level + "/level", build});
    }
    // Taken from spareLevelScripts() rather than listed again, so the two tables cannot drift
    // apart.
    for (levels::LevelScripts::Module& spare : spareLevelScripts()) all.push_back(std::move(spare));
    return all;
}

}  // namespace r
