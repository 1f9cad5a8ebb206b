/*
 * Prepares a boss in two steps: the defaults go into the parameters before construction, and the
 * flags are copied from them onto the finished entity.
 */
#include "scripts/entities/common/boss_basics.h"

#include <string>

#include "scripts/engine/entity_fields.h"
#include "scripts/enums.h"

namespace entities {

void fillBossDefaults(utils::Value& values, const BossBasics& basics) {
    engine::fillMissing(values, "name", std::string(basics.name));
    engine::fillMissing(values, "categories", utils::Value::array({std::string(Enums::EntityCategory::ENEMY)}));
    engine::fillMissing(values, "hps", basics.hps);
    // Filled apart from `hps`, so a map that changes one must set the other too if they are to
    // stay equal.
    engine::fillMissing(values, "maximumHps", basics.hps);
    engine::fillMissing(values, "velocity", basics.velocity);
    engine::fillMissing(values, "tickMod", 1);
    engine::fillMissing(values, "ignoreShield", true);
    engine::fillMissing(values, "immuneToFreeze", true);
    engine::fillMissing(values, "lockOnable", false);
    // When unset the parameter stays absent, and readBossFlags then leaves the entity's own flag
    // alone.
    if (basics.oinkable) engine::fillMissing(values, "oinkable", *basics.oinkable);
}

void readBossFlags(engine::Entity& boss) {
    if (const std::optional<bool> immune = engine::booleanIn(boss.params, "immuneToFreeze")) boss.immuneToFreeze = *immune;
    if (const std::optional<bool> lockOn = engine::booleanIn(boss.params, "lockOnable")) boss.lockOnable = *lockOn;
    if (const std::optional<bool> oink = engine::booleanIn(boss.params, "oinkable")) boss.oinkable = *oink;
}

}  // namespace entities
