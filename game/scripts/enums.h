#pragma once
// The named constants of the game. Their values are what reaches map properties, documents and
// event names, so they are kept exactly as the data spells them ("destructable" included).
// Each text table also lists its members, so data can be checked against it.
#include <array>
#include <optional>
#include <string_view>

namespace Enums {

struct Member {
    std::string_view name;
    std::string_view value;
};

// The member whose value is `value`, if the table has one.
template <std::size_t N>
constexpr std::optional<Member> memberOf(const std::array<Member, N>& members, std::string_view value) {
    for (const Member& member : members)
        if (member.value == value) return member;
    return std::nullopt;
}

#define HOGS_ENUM_CONSTANT(member, value) inline constexpr std::string_view member = value;
#define HOGS_ENUM_ENTRY(member, value) Member{#member, value},
#define HOGS_ENUM_TABLE(table, LIST)                           \
    namespace table {                                          \
    LIST(HOGS_ENUM_CONSTANT)                                   \
    inline constexpr std::array MEMBERS{LIST(HOGS_ENUM_ENTRY)}; \
    }

// The group of every physics body of an entity or of the map. UNWALKABLE and UNFLYABLE are the
// terrain that blocks walkers and fliers; their values, lower-cased, name the map's grids.
#define HOGS_ENUM_COLLISION_GROUPS(X) \
    X(ATTACK_RANGE, "attackRange") \
    X(CONE, "cone") \
    X(FLYING_FOOTPRINT, "flyingFootprint") \
    X(HITBOX, "hitbox") \
    X(SENSING_RADIUS, "sensingRadius") \
    X(UNWALKABLE, "canWalk") \
    X(UNFLYABLE, "canFly") \
    X(WALKING_FOOTPRINT, "walkingFootprint")
HOGS_ENUM_TABLE(CollisionGroups, HOGS_ENUM_COLLISION_GROUPS)
#undef HOGS_ENUM_COLLISION_GROUPS

// The hero's sensor cones: aiming and lock-on, the push of a force shot, grabbing.
#define HOGS_ENUM_CONE_TYPES(X) \
    X(AIM, "aim") \
    X(FORCE, "force") \
    X(GRAB, "grab")
HOGS_ENUM_TABLE(ConeTypes, HOGS_ENUM_CONE_TYPES)
#undef HOGS_ENUM_CONE_TYPES

// Categories of collision filters; "all" is the wildcard. A map's filter property is a
// comma-separated list of these values.
#define HOGS_ENUM_ENTITY_CATEGORY(X) \
    X(ALL, "all") \
    X(ALLY, "ally") \
    X(DESTRUCTABLE, "destructable") \
    X(ENEMY, "enemy") \
    X(HERO, "hero") \
    X(NEUTRAL_THIRD_PARTY, "neutral_third_party") \
    X(OBJECT, "object") \
    X(PROJECTILE, "projectile")
HOGS_ENUM_TABLE(EntityCategory, HOGS_ENUM_ENTITY_CATEGORY)
#undef HOGS_ENUM_ENTITY_CATEGORY

// The kind of an entity: key of the entity type lookup, the entity name in map objects and
// properties, the first part after the event word of many bus events, the key of statistics.
// In the projectiles' values the two words run together ("pewpew-01"); elsewhere an underscore
// becomes a hyphen.
#define HOGS_ENUM_ENTITY_NAME(X) \
    X(ALLY_01, "ally-01") \
    X(ALLY_02, "ally-02") \
    X(BASIC_NPC, "basic-npc") \
    X(BOSS_01, "boss-01") \
    X(BOSS_02, "boss-02") \
    X(BOSS_03, "boss-03") \
    X(BOSS_04, "boss-04") \
    X(BOSS_05, "boss-05") \
    X(CALLBACK_AREA, "callback-area") \
    X(CAR, "car") \
    X(DESTRUCTABLE_TILE, "destructable-tile") \
    X(DOOR, "door") \
    X(GEM, "gem") \
    X(HURTFUL_OBJECT_01, "hurtful-object-01") \
    X(LAUNCHABLE_01, "launchable-01") \
    X(LAUNCHABLE_02, "launchable-02") \
    X(MINI_BOSS_01, "mini-boss-01") \
    X(MINE_01, "mine-01") \
    X(MOB_01, "mob-01") \
    X(MOB_02, "mob-02") \
    X(MOB_03, "mob-03") \
    X(MOB_04, "mob-04") \
    X(PEW_PEW_01, "pewpew-01") \
    X(PEW_PEW_02, "pewpew-02") \
    X(PEW_PEW_03, "pewpew-03") \
    X(PEW_PEW_04, "pewpew-04") \
    X(PEW_PEW_05, "pewpew-05") \
    X(PEW_PEW_06, "pewpew-06") \
    X(PICKUPABLE_OBJECT, "pickupable-object") \
    X(PISTON, "piston") \
    X(PLAYER_01, "player-01") \
    X(PRESSURE_SWITCH, "pressure-switch") \
    X(PUSH_SWITCH, "push-switch") \
    X(PUSHABLE_OBJECT, "pushable-object") \
    X(SPAWNER, "spawner") \
    X(SWARM_AREA, "swarm-area") \
    X(SWARM_TRIGGER, "swarm-trigger") \
    X(VEGAN_PUSHABLE_OBJECT, "vegan-pushable-object")
HOGS_ENUM_TABLE(EntityName, HOGS_ENUM_ENTITY_NAME)
#undef HOGS_ENUM_ENTITY_NAME

// The npcType map property of the basic non-player character.
#define HOGS_ENUM_NPC_TYPE(X) \
    X(DR_VAZE, "dr-vaze")
HOGS_ENUM_TABLE(NpcType, HOGS_ENUM_NPC_TYPE)
#undef HOGS_ENUM_NPC_TYPE

// The looks of the enemies' thrown projectile.
#define HOGS_ENUM_AMMO_TYPE(X) \
    X(CLEAVER, "cleaver") \
    X(FORK, "fork") \
    X(NEGA_BACON, "negaBacon") \
    X(SAUCE, "sauce")
HOGS_ENUM_TABLE(AmmoType, HOGS_ENUM_AMMO_TYPE)
#undef HOGS_ENUM_AMMO_TYPE

// Kinds of door (doorType map property).
#define HOGS_ENUM_DOOR_TYPE(X) \
    X(GATE, "gate") \
    X(INDOOR, "indoor") \
    X(METAL_GATE, "metal_gate") \
    X(SLIDING_COUNTER, "sliding_counter") \
    X(SLIDING_GLASS, "sliding_glass") \
    X(WOOD_GATE, "wood_gate")
HOGS_ENUM_TABLE(DoorType, HOGS_ENUM_DOOR_TYPE)
#undef HOGS_ENUM_DOOR_TYPE

// The compass piece one tile of a multi-tile door shows (doorSubtype map property).
#define HOGS_ENUM_DOOR_SUBTYPE(X) \
    X(INE, "ine") \
    X(INW, "inw") \
    X(ISE, "ise") \
    X(ISW, "isw") \
    X(N, "n") \
    X(NE, "ne") \
    X(NW, "nw") \
    X(S, "s") \
    X(SE, "se") \
    X(SW, "sw")
HOGS_ENUM_TABLE(DoorSubtype, HOGS_ENUM_DOOR_SUBTYPE)
#undef HOGS_ENUM_DOOR_SUBTYPE

// Kinds of order that entities carry out, and their names in the order of their numbers (as
// documents and messages spell them).
enum class OrderType { ATTACK = 0, FOLLOW = 1, GUARD = 2, MOVE = 3, PATH = 4, PATROL = 5, PUSH = 6, RETURN_FIRE = 7, WANDER = 8, WAIT = 9 };
inline constexpr std::array<std::string_view, 10> ORDER_TYPE_NAMES{"ATTACK", "FOLLOW", "GUARD",       "MOVE",   "PATH",
                                                                   "PATROL", "PUSH",   "RETURN_FIRE", "WANDER", "WAIT"};
constexpr std::string_view orderTypeName(OrderType type) {
    const auto i = static_cast<std::size_t>(type);
    return i < ORDER_TYPE_NAMES.size() ? ORDER_TYPE_NAMES[i] : "unknown";
}

// An image laid over the camera view of a level.
#define HOGS_ENUM_CAMERA_OVERLAY(X) \
    X(NIGHT, "night")
HOGS_ENUM_TABLE(CameraOverlay, HOGS_ENUM_CAMERA_OVERLAY)
#undef HOGS_ENUM_CAMERA_OVERLAY

// The platform's graphics generation.
#define HOGS_ENUM_ENGINE_GRAPHICS_VERSION(X) \
    X(V1, "1") \
    X(V2, "2")
HOGS_ENUM_TABLE(EngineGraphicsVersion, HOGS_ENUM_ENGINE_GRAPHICS_VERSION)
#undef HOGS_ENUM_ENGINE_GRAPHICS_VERSION

// What a Vegan can push.
#define HOGS_ENUM_VEGAN_PUSHABLE_OBJECT_TYPE(X) \
    X(CAR, "car")
HOGS_ENUM_TABLE(VeganPushableObjectType, HOGS_ENUM_VEGAN_PUSHABLE_OBJECT_TYPE)
#undef HOGS_ENUM_VEGAN_PUSHABLE_OBJECT_TYPE

// Driving direction of cars, push directions.
#define HOGS_ENUM_DIRECTION(X) \
    X(NORTH, "north") \
    X(EAST, "east") \
    X(SOUTH, "south") \
    X(WEST, "west")
HOGS_ENUM_TABLE(Direction, HOGS_ENUM_DIRECTION)
#undef HOGS_ENUM_DIRECTION

// Car models.
#define HOGS_ENUM_CAR_TYPE(X) \
    X(COUPE, "coupe") \
    X(SEDAN, "sedan")
HOGS_ENUM_TABLE(CarType, HOGS_ENUM_CAR_TYPE)
#undef HOGS_ENUM_CAR_TYPE

// Looks of a pressure plate.
#define HOGS_ENUM_PRESSURE_SWITCH_TYPE(X) \
    X(WOOD, "wood") \
    X(METAL, "metal")
HOGS_ENUM_TABLE(PressureSwitchType, HOGS_ENUM_PRESSURE_SWITCH_TYPE)
#undef HOGS_ENUM_PRESSURE_SWITCH_TYPE

// The twelve equipment slots; keys of the saved equipment document.
#define HOGS_ENUM_SLOT_NAME(X) \
    X(AMMO1, "ammo1") \
    X(AMMO2, "ammo2") \
    X(AMMO3, "ammo3") \
    X(AMMO4, "ammo4") \
    X(CHEST, "chest") \
    X(FACE, "face") \
    X(FEET, "feet") \
    X(HEAD, "head") \
    X(ITEM1, "item1") \
    X(ITEM2, "item2") \
    X(ITEM3, "item3") \
    X(LEGS, "legs")
HOGS_ENUM_TABLE(SlotName, HOGS_ENUM_SLOT_NAME)
#undef HOGS_ENUM_SLOT_NAME

// Kinds of slot and of equipment.
#define HOGS_ENUM_SLOT_TYPE_NAME(X) \
    X(ABILITY, "ability") \
    X(ACCESSORY, "accessory") \
    X(AMMO, "ammo") \
    X(ITEM, "item")
HOGS_ENUM_TABLE(SlotTypeName, HOGS_ENUM_SLOT_TYPE_NAME)
#undef HOGS_ENUM_SLOT_TYPE_NAME

// The 24 accessories.
#define HOGS_ENUM_ACCESSORY_NAME(X) \
    X(BASEBALL_HAT_BLUE, "baseball_hat_blue") \
    X(BOOTS_BROWN, "boots_brown") \
    X(BOOTS_RED, "boots_red") \
    X(COWBOY_HAT, "cowboy_hat") \
    X(DOCTOR_JACKET, "doctor_jacket") \
    X(EYEPATCH, "eyepatch") \
    X(GOLD_HAIR, "gold_hair") \
    X(GREASER_HAIR, "greaser_hair") \
    X(HEADBAND_RED, "headband_red") \
    X(LEATHER_JACKET, "leather_jacket") \
    X(MONOCLE, "monocle") \
    X(NINJA_HAT, "ninja_hat") \
    X(NINJA_SHIRT, "ninja_shirt") \
    X(PLAIN_PANTS_BLACK, "plain_pants_black") \
    X(PLAIN_PANTS_BLUE, "plain_pants_blue") \
    X(PLAIN_PANTS_GRAY, "plain_pants_gray") \
    X(PLAIN_SHIRT_BROWN, "plain_shirt_brown") \
    X(PLAIN_SHOES_BLACK, "plain_shoes_black") \
    X(SHINEY_EYES, "shiney_eyes") \
    X(SOMBRERO, "sombrero") \
    X(SUNGLASSES, "sunglasses") \
    X(SUPER_SHIRT, "super_shirt") \
    X(TOP_HAT, "top_hat") \
    X(TUXEDO_SHIRT, "tuxedo_shirt")
HOGS_ENUM_TABLE(AccessoryName, HOGS_ENUM_ACCESSORY_NAME)
#undef HOGS_ENUM_ACCESSORY_NAME

// The five kinds of ammunition.
#define HOGS_ENUM_AMMO_NAME(X) \
    X(BACON, "bacon") \
    X(CARROT, "carrot") \
    X(ICE, "ice") \
    X(OINK, "oink") \
    X(SAUSAGE_LINK, "sausage_link")
HOGS_ENUM_TABLE(AmmoName, HOGS_ENUM_AMMO_NAME)
#undef HOGS_ENUM_AMMO_NAME

// The eight consumable items.
#define HOGS_ENUM_ITEM_NAME(X) \
    X(BACON_BARRAGE, "bacon_barrage") \
    X(CARROT_BARRAGE, "carrot_barrage") \
    X(HAM_GRENADE, "ham_grenade") \
    X(HEALING_APPLES, "healing_apples") \
    X(ICE_BARRAGE, "ice_barrage") \
    X(SHIELD_MUSHROOM, "shield_mushroom") \
    X(PINEAPPLE_GRENADE, "pineapple_grenade") \
    X(SAUSAGE_MINE, "sausage_mine")
HOGS_ENUM_TABLE(ItemName, HOGS_ENUM_ITEM_NAME)
#undef HOGS_ENUM_ITEM_NAME

// The one ability.
#define HOGS_ENUM_ABILITY_NAME(X) \
    X(CHARGE, "charge")
HOGS_ENUM_TABLE(AbilityName, HOGS_ENUM_ABILITY_NAME)
#undef HOGS_ENUM_ABILITY_NAME

// The hero's picture states; "preview" is his pose on the equip screen.
#define HOGS_ENUM_PLAYER_STATE_NAME(X) \
    X(CHARGING, "charging") \
    X(IDLE, "idle") \
    X(MOVING, "moving") \
    X(PREVIEW, "preview")
HOGS_ENUM_TABLE(PlayerStateName, HOGS_ENUM_PLAYER_STATE_NAME)
#undef HOGS_ENUM_PLAYER_STATE_NAME

// Stacking direction of a linear layout.
#define HOGS_ENUM_LAYOUT_ORIENTATION(X) \
    X(HORIZONTAL, "horizontal") \
    X(VERTICAL, "vertical")
HOGS_ENUM_TABLE(LayoutOrientation, HOGS_ENUM_LAYOUT_ORIENTATION)
#undef HOGS_ENUM_LAYOUT_ORIENTATION

#undef HOGS_ENUM_TABLE
#undef HOGS_ENUM_ENTRY
#undef HOGS_ENUM_CONSTANT

}  // namespace Enums
