/*
 * Puts one scrolling list above a fixed Back button and fills it from the lifetime totals. build
 * fills aliases_ first, because counts and accuracy look up display names in it, and then adds the
 * three sections in reading order. The helpers that put a text on the list also push it to texts_,
 * so that record follows the order on the screen. A section whose table is missing gets a short
 * message under its header instead.
 */
#include "scripts/scenes/stats.h"

#include "scripts/components/absolute_layout.h"
#include "scripts/components/text.h"
#include "scripts/controls/linearlayout.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/scenes/option_parts.h"
#include "scripts/scenes/title.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/format.h"
#include "scripts/utils/log.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/string.h"
#include "scripts/utils/text.h"

namespace scenes {

namespace {
using services::StatsService;
constexpr double BUTTON_HEIGHT = 25;
constexpr double BUTTON_PADDING = 5;
constexpr double STAT_PADDING = 5;
constexpr double STAT_FONT_SIZE = 20;
constexpr double NO_STATS_FONT_SIZE = 16;

// Maps entity names to string ids, not to finished texts, which are looked up later at run time.
// An entity missing here is left out of the kill and re-education sections, while the accuracy
// section shows its raw name.
constexpr std::pair<const char*, const char*> ALIAS_IDS[] = {
    {"boss-01", "phrases.farmer"},
    {"boss-02", "phrases.ruvavar"},
    {"boss-03", "phrases.grandmaWolf"},
    {"boss-04", "phrases.sauceBoss"},
    {"boss-05", "phrases.duzivaz"},
    {"destructable-tile", "phrases.destructibleTile"},
    {"mini-boss-01", "phrases.grimtrotter"},
    {"mob-01", "phrases.vidoEnthusiast"},
    {"mob-02", "words.vegan"},
    {"mob-03", "phrases.vidoForker"},
    {"mob-04", "phrases.vidoForkerExtreme"},
    {"pewpew-01", "words.bacon"},
    {"pewpew-02", "words.carrot"},
    {"pewpew-05", "words.ice"},
    {"pewpew-06", "words.sausage_link"},
    {"player-01", "words.hogsworth"},
};
}  // namespace

std::map<std::string, std::string, std::less<>> entityAliases() {
    std::map<std::string, std::string, std::less<>> aliases;
    // Were an entity listed twice in the table, emplace would keep the first entry and ignore the
    // second.
    for (const auto& [entity, id] : ALIAS_IDS) aliases.emplace(entity, utils::initcap(services::StringsService::getString(id)));
    return aliases;
}

// Multiplies before dividing, since whole-number division would otherwise lose the fraction: 2
// hits of 3 shots give 200 / 3 = 66, where 2 / 3 first would give 0. The test on fired also keeps
// a zero from reaching the division. Nothing caps the result at 100.
long long accuracyPercent(long long hits, long long fired) { return fired > 0 ? hits * 100 / fired : 0; }

void StatsScene::build(const components::ComponentPtr& layout) {
    namespace Screen = utils::Screen;
    const double W = Screen::width();
    // The list takes what the button and its padding leave: on a screen 320 high that is 320 - 25
    // - 10 = 285. The button then starts 290 below the top and ends at 315, with 5 free under it.
    const double listHeight = Screen::height() - BUTTON_HEIGHT - 2 * BUTTON_PADDING;
    aliases_ = entityAliases();
    // Without this, a second build of the same scene object would append its texts to those of the
    // first.
    texts_.clear();

    components::ScrollLayoutParams scroll;
    scroll.parent = layout;
    scroll.left = 0;
    scroll.top = Screen::top();
    scroll.width = W;
    scroll.height = listHeight;
    scroll.scrollWidth = W;
    scroll.horizontalScrollDisabled = true;
    scroll.backgroundColor = parts::OPTION_BACKGROUND;
    auto view = components::ScrollLayout::create(scroll);
    parts::name(*view, "statsList");
    // No height is given, as the number of rows depends on the stats; the view around it has the
    // fixed height and scrolls.
    components::LinearLayoutParams column;
    column.parent = view;
    column.top = 0;
    column.width = W;
    auto list = components::LinearLayout::create(column);

    // All three sections read this one record, so their numbers belong to the same moment.
    const services::StatsRecord stats = StatsService::getTotalStats();
    // This header is shown just as the string table has it, while the two below are single words
    // and go through initcap.
    header(list, services::StringsService::getString("phrases.killsStatHeader"));
    counts(list, stats, StatsService::Type::KILLED);
    header(list, utils::initcap(services::StringsService::getString("words.reeducated")));
    counts(list, stats, StatsService::Type::CONVERTED);
    header(list, utils::initcap(services::StringsService::getString("words.accuracy")));
    accuracy(list, stats);

    back_ = renderBackButton(layout, Screen::centerX() - SceneCommon::COMMON_BUTTON_DEFAULTS.width / 2,
                             Screen::top() + listHeight + BUTTON_PADDING);
}

void StatsScene::header(const components::ComponentPtr& list, const std::string& text) {
    parts::headingBand(list, text);
    texts_.push_back(text);
}

// Serves both the shared rows of counts and the direct lines of accuracy; the parent decides
// whether the text is stacked or stays at the corner.
void StatsScene::line(const components::ComponentPtr& parent, const std::string& text, const char* align) {
    const double width = utils::Screen::width() - 2 * STAT_PADDING;
    components::TextParams p;
    p.text = text;
    p.font = std::string(utils::Fonts::defaultFont);
    p.fontSize = STAT_FONT_SIZE;
    p.align = align;
    p.width = width;
    // Measured with the same text, width, size and font as the text itself. Change one of them
    // above and it has to change here too, or the box no longer fits a name that wraps.
    p.height = utils::TextUtil::getHeight(text, width, STAT_FONT_SIZE, utils::Fonts::defaultFont);
    p.left = 0;
    p.top = 0;
    // Joined afterwards, so a list stacks it (a row keeps it at its corner).
    components::Text::create(p)->setParent(parent);
    texts_.push_back(text);
}

void StatsScene::noStats(const components::ComponentPtr& list) {
    components::TextParams p;
    p.text = NO_STATS_TEXT;
    p.font = std::string(utils::Fonts::defaultFont);
    p.fontSize = NO_STATS_FONT_SIZE;
    components::Text::create(p)->setParent(list);
    texts_.emplace_back(NO_STATS_TEXT);
}

// Shows one row per entity for the given kind of total. The message appears only when the whole
// table is absent; a table that is there but empty adds nothing under the header.
void StatsScene::counts(const components::ComponentPtr& list, const services::StatsRecord& stats, std::string_view type) {
    const auto table = stats.find(type);
    if (table == stats.end()) return noStats(list);
    for (const auto& [entity, count] : table->second) {
        const auto alias = aliases_.find(entity);
        // An entity without a display name costs only its own row: it is logged and the loop goes
        // on.
        if (alias == aliases_.end()) {
            utils::log.warn("There is no entity alias for the entity [" + entity + "].");
            continue;
        }
        // The name and the count share one box, one at each end.
        auto row = components::AbsoluteLayout::create();
        // Both texts start at the row's corner with the same full width, so only their alignment
        // keeps them apart.
        line(row, alias->second, "left");
        line(row, std::to_string(count), "right");
        row->setParent(list);
    }
}

// The fired table decides what is listed. Ammunition with shots but no hits still appears, with 0
// hits and 0%, and an entry found only in the hit table does not.
void StatsScene::accuracy(const components::ComponentPtr& list, const services::StatsRecord& stats) {
    const auto fired = stats.find(StatsService::Type::FIRED);
    if (fired == stats.end()) return noStats(list);
    const auto hitTable = stats.find(StatsService::Type::HIT);
    for (const auto& [entity, shots] : fired->second) {
        long long hits = 0;
        if (hitTable != stats.end()) {
            if (const auto hit = hitTable->second.find(entity); hit != hitTable->second.end()) hits = hit->second;
        }
        const auto alias = aliases_.find(entity);
        // Unlike counts, an unknown entity is kept under its raw name and nothing is logged.
        line(list, alias == aliases_.end() ? entity : alias->second, "left");
        line(list, utils::formatText("%d %s", shots, services::StringsService::getString("words.fired")), "right");
        line(list, utils::formatText("%d %s", hits, services::StringsService::getString("words.hits")), "right");
        // The doubled percent sign prints a single one: 30 hits of 40 shots start this line with
        // "75%".
        line(list, utils::formatText("%d%% %s", accuracyPercent(hits, shots), services::StringsService::getString("words.accuracy")),
             "right");
    }
}

// The returned action holds a pointer to this scene, so it may be called only while the scene
// exists.
std::optional<SceneCommon::BackAction> StatsScene::backAction() {
    return [this] {
        goTo(TITLE_SCENE);
        return true;
    };
}

}  // namespace scenes
