#pragma once
// The names of the events that pass through the event bus. Names with %s and %d are formats,
// filled with formatText: "damage.%s.%d" with an entity name and its world index, for example.
// Listeners register the name itself or a prefix of it ("damage", "damage.boss-05").
#include <string_view>

namespace utils::EventNames {

// World: after every logic tick (tick number) and every unpaused frame (frame number).
inline constexpr std::string_view WORLD_TICK = "world.tick";
inline constexpr std::string_view WORLD_FRAME = "world.frame";
inline constexpr std::string_view WORLD_PAUSED = "worldPaused";
inline constexpr std::string_view WORLD_RESUMED = "worldResumed";

// Entities. death: the entity. damage: damaged entity, damaging entity, damage.
inline constexpr std::string_view DEATH = "death";
inline constexpr std::string_view DEATH_PREFIX = "death.";  // + entity name
inline constexpr std::string_view DAMAGE = "damage";
inline constexpr std::string_view DAMAGE_FORMAT = "damage.%s.%d";
// converted: the converted entity, the new Vegan. bored: the Vegan.
inline constexpr std::string_view CONVERTED = "converted";
inline constexpr std::string_view CONVERTED_FORMAT = "converted.%s.%d";
inline constexpr std::string_view BORED = "bored";
inline constexpr std::string_view BORED_FORMAT = "bored.%s.%d";
// Bosses: fed (the boss), stomped (whether the hero was hurt), launcher hit (body name, damage,
// hit points left).
inline constexpr std::string_view ENTITY_FED_FORMAT = "entity.%s.fed";
inline constexpr std::string_view STOMPED_FORMAT = "stomped.%s";
inline constexpr std::string_view LAUNCHER_DAMAGE = "launcherDamage";
inline constexpr std::string_view LAUNCHER_DAMAGE_FORMAT = "launcherDamage.%s";

// Props and triggers. Callback areas fire their map object type, which begins "callback"
// (the entity, the area); the exit area's is "callback.exit".
inline constexpr std::string_view CALLBACK = "callback";
inline constexpr std::string_view CALLBACK_EXIT = "callback.exit";
// Gems picked up: the picking entity, the object.
inline constexpr std::string_view PICKUP_LOOT = "pickupLoot";
// Switches: "switch." + event name + one of the endings below.
inline constexpr std::string_view SWITCH_PREFIX = "switch.";
inline constexpr std::string_view SWITCH_DOWN = ".down";
inline constexpr std::string_view SWITCH_UP = ".up";
inline constexpr std::string_view SWITCH_TRIGGERED = ".triggered";
inline constexpr std::string_view SWITCH_RESET = ".reset";
// Vegan-pushable objects: name, type, world index; the object.
inline constexpr std::string_view PUSH_STARTED_FORMAT = "push.started.%s.%s.%d";
inline constexpr std::string_view PUSH_ENDED_FORMAT = "push.ended.%s.%s.%d";
// The projectile launcher after each shot: the projectile entity.
inline constexpr std::string_view PROJECTILE_FIRED_FORMAT = "projectileFired.%s";
inline constexpr std::string_view UPDATE_GRABBABLE = "updateGrabbable";
inline constexpr std::string_view AMMO_SWITCHED = "ammoSwitched";
// A survival wave is complete: a record with level, waveNumber and spawned.
inline constexpr std::string_view WAVE_COMPLETE = "waveComplete";

// Equipment: the equipment record, the slot record.
inline constexpr std::string_view EQUIPMENT_UPDATED = "equipmentUpdated";
inline constexpr std::string_view EQUIPMENT_UPDATED_FORMAT = "equipmentUpdated.%s";
inline constexpr std::string_view SLOT_UPDATED = "slotUpdated";
inline constexpr std::string_view SLOT_UPDATED_FORMAT = "slotUpdated.%s";

// Progress: world index and level index; + score; survival level index and wave number.
inline constexpr std::string_view LEVEL = "level";
inline constexpr std::string_view LEVEL_UNLOCKED = "level.unlocked";
inline constexpr std::string_view LEVEL_HIGH_SCORE = "level.highScore";
inline constexpr std::string_view LEVEL_HIGHEST_WAVE_COMPLETED = "level.highestWaveCompleted";

}  // namespace utils::EventNames
