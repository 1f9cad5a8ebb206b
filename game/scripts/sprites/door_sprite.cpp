/*
 * Chooses a door piece's sheet and frame lists from its type and subtype, then plays the sequence
 * that matches the door's state. Construction goes from make() through lookOf() to animationOf(),
 * and the resulting animation becomes both the sprite's child and the look member. Each frame
 * compares the entity with the remembered open and destroyed flags, so sequences and physics
 * change only when the door does. A piece without a look still has its physics switched.
 */
#include "scripts/sprites/door_sprite.h"

#include <stdexcept>
#include <vector>

#include "scripts/engine/world.h"
#include "scripts/entities/door_entity.h"
#include "scripts/enums.h"
#include "scripts/utils/log.h"

namespace sprites {

namespace World = engine::World;
namespace D = Enums::DoorType;
using entities::DoorEntity;

namespace {

// A look: its sheet, and the frames of its three sequences.
struct Look {
    const char* file = nullptr;
    double frameSize = 64;
    int frames = 0;
    double width = 0, height = 0;
    // Frame numbers count from 1, left to right and then row by row.
    std::vector<int> open, close, destroy;
    double time = 750, destroyTime = 750;
    bool mirrored = false;
    double offsetX = 0, offsetY = 0;
};

std::vector<int> reversed(std::vector<int> frames) { return {frames.rbegin(), frames.rend()}; }

// Returns the frame paired with the subtype, or nothing when it is not listed, which the callers
// pass on as having no look.
std::optional<int> firstFrame(const std::string& subtype, std::initializer_list<std::pair<const char*, int>> firsts) {
    for (const auto& [name, frame] : firsts)
        if (subtype == name) return frame;
    return std::nullopt;
}

// Each step of a gate's sheet is a block of 3 x 2 frames holding the whole gate; five steps lie
// side by side in two rows of 15 frames, the next five in the two rows below, and the breaking
// steps 60 frames further on.
std::vector<int> gateSteps(int first, int offset) {
    // For first 1 and offset 0 the steps are 1, 4, 7, 10, 13 and then 31, 34, 37, 40, 43: the
    // extra 15 after the fifth step skips the lower row of the first blocks. The largest case,
    // first 18 with offset 60, ends at frame 120, the last one of a breakable gate's sheet.
    std::vector<int> steps;
    for (int i = 1; i <= 10; ++i) steps.push_back(offset + first + 3 * (i - 1) + 15 * ((i - 1) / 5));
    return steps;
}

std::optional<Look> gate(const DoorEntity& door) {
    const char* file =
        door.doorType == D::METAL_GATE ? "images/sprites/objects/door/metal_gate.png" : "images/sprites/objects/door/wood_gate.png";
    // A subtype's first frame is its place in the 3 x 2 block: 1 to 3 in the upper row, 16 to 18
    // in the row below.
    const std::optional<int> first =
        firstFrame(door.doorSubtype, {{"nw", 1}, {"n", 2}, {"ne", 3}, {"sw", 16}, {"s", 17}, {"se", 18}});
    if (!first) return std::nullopt;
    const bool breakable = door.chargeDestructable;
    // The sheet is 960 / 64 = 15 frames wide; 60 frames fill 4 rows (256 px) and the breaking
    // steps add 4 more (512 px).
    Look look{.file = file, .frames = breakable ? 120 : 60, .width = 960, .height = breakable ? 512.0 : 256.0};
    look.close = gateSteps(*first, 0);
    // The gate sheets are drawn from open to closed, so opening plays them backwards.
    look.open = reversed(look.close);
    // A gate that cannot be broken has no breaking rows, and its destroy sequence reuses the
    // opening frames.
    look.destroy = breakable ? gateSteps(*first, 60) : look.open;
    look.destroyTime = 500;
    return look;
}

std::optional<Look> slidingGlass(const DoorEntity& door) {
    const std::optional<int> first = firstFrame(door.doorSubtype, {{"ne", 1}, {"nw", 1}, {"se", 8}, {"sw", 8}});
    if (!first) return std::nullopt;
    Look look{.file = "images/sprites/objects/door/sliding_glass.png", .frames = 14, .width = 448, .height = 128};
    // Seven frames to a row: the northern pieces use 1 to 7, the southern ones 8 to 14.
    for (int f = *first; f <= *first + 6; ++f) look.open.push_back(f);
    look.close = reversed(look.open);
    look.destroy = look.open;
    // The eastern pieces share the western frames and are flipped horizontally in animationOf.
    look.mirrored = door.doorSubtype == "ne" || door.doorSubtype == "se";
    return look;
}

std::optional<Look> slidingCounter(const DoorEntity& door) {
    const std::optional<int> first = firstFrame(
        door.doorSubtype, {{"ne", 1}, {"nw", 1}, {"ine", 2}, {"inw", 2}, {"se", 17}, {"sw", 17}, {"ise", 18}, {"isw", 18}});
    if (!first) return std::nullopt;
    Look look{.file = "images/sprites/objects/door/sliding_counter.png", .frames = 32, .width = 1024, .height = 128};
    // Two pieces alternate along each row of 16, hence the step of 2: "nw" takes 1, 3, up to 15
    // and "inw" takes 2, 4, up to 16.
    for (int f = *first; f <= *first + 14; f += 2) look.open.push_back(f);
    look.close = reversed(look.open);
    look.destroy = look.open;
    const std::string& s = door.doorSubtype;
    look.mirrored = s == "ne" || s == "se" || s == "ine" || s == "ise";
    return look;
}

// The four quarters of an indoor door are pictures of 128 x 128, each laid toward its corner.
Look indoor(const DoorEntity& door) {
    struct Quarter {
        const char* subtype;
        const char* file;
        double x, y;
    };
    static const Quarter QUARTERS[] = {{"nw", "images/sprites/objects/door/indoor_door_nw.png", -32, -32},
                                       {"ne", "images/sprites/objects/door/indoor_door_ne.png", 32, -32},
                                       {"se", "images/sprites/objects/door/indoor_door_se.png", 32, 32},
                                       {"sw", "images/sprites/objects/door/indoor_door_sw.png", -32, 32}};
    // An unlisted subtype falls back to the "sw" quarter, so an indoor door has a look for every
    // subtype, unlike the gates and sliding doors.
    const Quarter* quarter = &QUARTERS[3];
    for (const Quarter& q : QUARTERS)
        if (door.doorSubtype == q.subtype) quarter = &q;
    return {.file = quarter->file,
            .frameSize = 128,
            .frames = 2,
            .width = 256,
            .height = 128,
            .open = {1, 2},
            .close = {2, 1},
            .destroy = {1, 2},
            .offsetX = quarter->x,
            .offsetY = quarter->y};
}

// Selects the look by type; an unknown type gives nothing, as does an unlisted subtype of a gate
// or sliding door.
std::optional<Look> lookOf(const DoorEntity& door) {
    const std::string& type = door.doorType;
    if (type == D::GATE)
        return Look{.file = "images/sprites/objects/door/wooden_door.png",
                    .frames = 4,
                    .width = 256,
                    .height = 64,
                    .open = {4, 3, 2, 1},
                    .close = {1, 2, 3, 4},
                    .destroy = {4, 3, 2, 1}};
    if (type == D::METAL_GATE || type == D::WOOD_GATE) return gate(door);
    if (type == D::SLIDING_GLASS) return slidingGlass(door);
    if (type == D::SLIDING_COUNTER) return slidingCounter(door);
    if (type == D::INDOOR) return indoor(door);
    return std::nullopt;
}

std::shared_ptr<components::Animation> animationOf(const Look& look) {
    components::AnimationParams a;
    a.file = look.file;
    a.frameWidth = look.frameSize;
    a.frameHeight = look.frameSize;
    a.nbrOfFrames = look.frames;
    a.sheetWidth = look.width;
    a.sheetHeight = look.height;
    // Each sequence runs once; the names are the ones show() asks for.
    a.sequences = {{.name = std::string(DoorSprite::OPEN), .frames = look.open, .time = look.time, .loopCount = 1},
                   {.name = std::string(DoorSprite::CLOSE), .frames = look.close, .time = look.time, .loopCount = 1},
                   {.name = std::string(DoorSprite::DESTROY), .frames = look.destroy, .time = look.destroyTime, .loopCount = 1}};
    auto animation = components::Animation::create(a);
    if (look.mirrored) animation->setXScale(-1);
    return animation;
}

// Refuses a null entity as well as one of another type, which lets the constructor and the later
// static casts use the entity without testing it again.
const DoorEntity& doorOf(const engine::SpriteParams& params) {
    const auto* door = dynamic_cast<const DoorEntity*>(params.entity);
    if (!door) throw std::logic_error("A door's sprite draws only a door.");
    return *door;
}

// A zero offset is passed on as not given, so it leaves the child's own position setting unset.
std::optional<double> offset(double value) { return value == 0 ? std::nullopt : std::optional<double>(value); }

}  // namespace

DoorSprite::Made DoorSprite::make(const engine::SpriteParams& params) {
    const DoorEntity& door = doorOf(params);
    const std::optional<Look> look = lookOf(door);
    if (!look) {
        utils::log.warnf("The door piece of type [%s] and subtype [%s] has no look.", door.doorType, door.doorSubtype);
        // The empty result has a null animation: the constructor then adds no child, and show()
        // returns at once.
        return {};
    }
    return {animationOf(*look), offset(look->offsetX), offset(look->offsetY)};
}

// The parameters are copied rather than moved, because make() reads them in the same call and the
// order in which arguments are evaluated is not fixed.
DoorSprite::DoorSprite(engine::SpriteParams params) : DoorSprite(params, make(params)) {}

// The base is initialised before look, so the animation is shared with the child list first and
// moved into the member afterwards.
DoorSprite::DoorSprite(engine::SpriteParams params, Made made) : Sprite([&params, &made] {
    params.name = params.entity->name;
    params.autoRotate = false;
    params.frameMod = 1;
    if (made.animation) params.children = {{made.animation, made.offsetX, made.offsetY}};
    return std::move(params);
}()), look(std::move(made.animation)) {}

bool DoorSprite::liesFlatWhenOpen() const {
    const auto& door = static_cast<const DoorEntity&>(entity());
    return door.doorType == D::METAL_GATE || door.doorType == D::WOOD_GATE;
}

void DoorSprite::show(const char* sequence) {
    if (!look) return;
    look->setSequence(std::string(sequence));
    look->play();
}

void DoorSprite::frame4realz(int) {
    // Destruction is final: once it has been shown, later changes of the door's open state are
    // ignored.
    if (destroyed) return;
    DoorEntity& door = static_cast<DoorEntity&>(entity());
    // Tested before the open state, so a door that opens and breaks between two frames plays the
    // destroy sequence alone.
    if (door.isDestroyed()) {
        destroyed = true;
        World::stopPhysics(door);
        show(DESTROY);
        if (liesFlatWhenOpen()) setBypassSort(true);
        return;
    }
    // While open holds no value it equals neither true nor false, so the door's current state is
    // applied in full.
    if (open == door.isOpen()) return;
    open = door.isOpen();
    if (*open) {
        World::stopPhysics(door);
        show(OPEN);
        if (liesFlatWhenOpen()) setBypassSort(true);
    } else {
        World::startPhysics(door);
        show(CLOSE);
        // Undoes the bypass set on opening; for types that never set it, this changes nothing they
        // rely on.
        setBypassSort(false);
    }
}

}  // namespace sprites
