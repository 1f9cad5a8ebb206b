/*
 * Works out which gems an entity drops and puts them into the World. `addTo` reads the entity's
 * parameters once and composes the layer; `dropLoot` later sends the built-in rows and the
 * entity's own rows through `drop` in two separate passes. Each pass sums the gem value of the
 * rows taken and hands it to `dropGems`, which applies the multiplier, splits the result into
 * single gems and registers an entity for each. All entities share the side of the last gem and
 * the random generator, so one drop influences the next.
 */
#include "scripts/engine/lootable.h"

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "scripts/engine/entity_fields.h"
#include "scripts/engine/world.h"
#include "scripts/enums.h"
#include "scripts/services/loot.h"
#include "scripts/utils/log.h"
#include "scripts/utils/random.h"
#include "scripts/utils/running_game.h"

namespace engine {

Lootable* Entity::lootable() const { return mixinOf<Lootable>(*this, MixinKind::lootable); }

namespace {

enum class Side { left, right };

// The side of the last gem dropped by any entity, so the next one lands on the other side.
struct State {
    std::optional<Side> lastGemSide;
};

State& state() { return utils::runningGame().state<State>(); }

// Must stand before BASIC_LOOT: globals of one source file are initialised from top to bottom, and
// gemRows copies this text into each row while that table is built.
const std::string GEM(Enums::EntityName::GEM);

// Largest first; a value's place in this list sets how low its gems lie.
const std::vector<int> GEM_VALUES = services::LootService::getGemDenominations();

std::vector<LootEntry> gemRows(std::initializer_list<std::pair<double, double>> rows) {
    std::vector<LootEntry> entries;
    for (auto [probability, quantity] : rows) entries.push_back({probability, quantity, GEM});
    return entries;
}

// The pairs are probability and gem value. MOB_03 yields 4 for certain and its two chance rows may
// add 1 and 2, so its sum before the multiplier is 4, 5, 6 or 7.
const std::map<std::string, std::vector<LootEntry>, std::less<>> BASIC_LOOT{
    {std::string(Enums::EntityName::MOB_01), gemRows({{1, 1}, {0.5, 1}, {0.25, 2}})},
    {std::string(Enums::EntityName::MOB_03), gemRows({{1, 4}, {0.5, 1}, {0.25, 2}})},
    {std::string(Enums::EntityName::MOB_04), gemRows({{1, 8}, {0.5, 2}, {0.25, 4}})},
};

// A gem amount or multiplier from a map or a waves file: from 0 to `highest`.
double inRange(double value, const char* key, double highest) {
    // Written as a negated test so that NaN, for which both comparisons are false, is refused too.
    if (!(value >= 0 && value <= highest))
        throw std::invalid_argument(std::string("The entity parameter [") + key + "] cannot be " + utils::valueText(utils::Value(value)) +
                                    ": it must be from 0 to " + utils::valueText(utils::Value(highest)) + ".");
    return value;
}

std::vector<LootEntry> readRows(const Entity& entity) {
    std::vector<LootEntry> rows;
    auto found = entity.params.find("additionalLoot");
    if (found == entity.params.end() || found->is_null()) return rows;
    if (!found->is_array())
        throw std::invalid_argument("The entity parameter [additionalLoot] cannot be " + utils::valueText(*found) + ".");
    for (const utils::Value& row : *found) {
        LootEntry entry;
        entry.probability = numberIn(row, "probability").value_or(1);
        // Checked before the type, so a quantity out of range throws even in a row that would be
        // left out below.
        entry.quantity = inRange(numberIn(row, "quantity").value_or(0), "quantity", services::LootService::MAX_GEM_AMOUNT);
        if (auto type = row.find("type"); row.is_object() && type != row.end() && type->is_string()) entry.type = type->get<std::string>();
        // A row without a text `type` still has the empty default here and is left out as well.
        if (entry.type != GEM) {
            utils::log.warn("The entity " + entity.name + " has a loot row of type [" + entry.type + "], which cannot be dropped; it is left out.");
            continue;
        }
        rows.push_back(entry);
    }
    return rows;
}

}  // namespace

const std::vector<LootEntry>& Lootable::basicLoot(const std::string& entityName) {
    static const std::vector<LootEntry> none;
    auto found = BASIC_LOOT.find(entityName);
    return found == BASIC_LOOT.end() ? none : found->second;
}

Lootable::Lootable(Entity& entity) : entity_(entity) {
    const utils::Value* given = nullptr;
    if (auto found = entity.params.find("lootable"); found != entity.params.end() && found->is_object()) given = &*found;
    std::optional<bool> dropBasic = given ? booleanIn(*given, "dropBasicLoot") : std::nullopt;
    std::optional<double> multiplier = given ? numberIn(*given, "gemMultiplier") : std::nullopt;
    lootable.hasDroppedLoot = given ? booleanIn(*given, "hasDroppedLoot").value_or(false) : false;
    // The test asks whether the record holds a value, not what it is, so an explicit false there
    // beats a true on the entity.
    lootable.dropBasicLoot = dropBasic ? *dropBasic : booleanField(entity, "dropBasicLoot").value_or(true);
    lootable.gemMultiplier = inRange(multiplier ? *multiplier : numberField(entity, "gemMultiplier").value_or(1), "gemMultiplier",
                                     services::LootService::MAX_GEM_MULTIPLIER);
    additionalLoot = readRows(entity);
}

Lootable& Lootable::addTo(Entity& entity) {
    // The constructor throws on bad parameters before `compose` runs, so the entity does not get a
    // half-read layer.
    std::unique_ptr<Lootable> layer(new Lootable(entity));
    Lootable& added = *layer;
    entity.compose(MixinKind::lootable, std::move(layer));
    return added;
}

void Lootable::dropLoot() {
    // Two calls keep the sums apart: 2 from one list and 3 from the other are split as 2 and 3,
    // not as 5.
    if (lootable.dropBasicLoot) drop(basicLoot(entity_.name));
    drop(additionalLoot);
    lootable.hasDroppedLoot = true;
}

void Lootable::drop(const std::vector<LootEntry>& rows) {
    double quantity = 0;
    for (const LootEntry& row : rows) {
        // A row at exactly 1 takes no number from the shared generator, so it does not shift the
        // rolls that follow.
        const bool taken = row.probability == 1 || utils::sharedRandom().fraction() < row.probability;
        if (taken && row.type == GEM) quantity += row.quantity;
    }
    dropGems(quantity);
}

void Lootable::dropGems(double quantity) {
    State& s = state();
    for (const services::LootService::GemCount& gems : services::LootService::splitIntoGems(quantity * lootable.gemMultiplier)) {
        // The place in the largest-first list: 0 for the largest value, 2 for the third, which
        // adds 6 to `offsetY` below.
        const auto step = std::find(GEM_VALUES.begin(), GEM_VALUES.end(), gems.value) - GEM_VALUES.begin();
        for (int n = 0; n < gems.count; ++n) {
            auto r = static_cast<double>(utils::sharedRandom().between(-32, 32));
            // Mirrors a roll that falls on the side used last. After a gem on the left, a roll of
            // -10 becomes 10, and the gem's target lies 60 to the right.
            if (s.lastGemSide && (r < 0 ? Side::left : Side::right) == *s.lastGemSide) r = -r;
            const Side side = r < 0 ? Side::left : Side::right;
            const double offsetX = side == Side::left ? r - 50 : r + 50;
            s.lastGemSide = side;
            const double offsetY = static_cast<double>(utils::sharedRandom().between(0, 3)) + 3.0 * static_cast<double>(step);
            EntityParams params;
            params.values = {{"value", gems.value}, {"targetX", entity_.x + offsetX}, {"x", entity_.x}, {"y", entity_.y + offsetY}};
            World::registerEntity(World::constructEntity(GEM, std::move(params)));
        }
    }
}

}  // namespace engine
