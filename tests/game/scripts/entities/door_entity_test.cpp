// Door pieces made from map objects on the test map: how their map properties are read, which
// rectangle of the walk and fly grids each kind blocks and which shape it carries, opening,
// closing and destroying by script and by switch events, groups, and the sounds.
#include "scripts/entities/door_entity.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/projectile_test_support.h"
#include "game/scripts/entities/sound_probe.h"
#include "scripts/enums.h"
#include "scripts/services/sound.h"
#include "scripts/utils/event_bus.h"

namespace {

using namespace projectiletest;
using entities::DoorEntity;
using services::SoundService;
using utils::Value;

// A door piece centred at (x, y) in map units; the objects are written in the file's pixels.
Value door(const std::string& name, double x, double y, Value properties = Value::object(), const std::string& type = "entity") {
    // Set last, so whatever properties a test passes in, the object is made as a door.
    properties["entityName"] = "door";
    // Map units are twice the file's pixels, so a door wanted at x 640 is written at 320.
    return worldtest::object(name, type, x / 2, y / 2, std::move(properties));
}

// The objects are handed over and the run is started in the constructor, so a test can ask for its
// pieces straight away. Each instance has a run of its own, which lets the table tests build a new
// map for every case.
struct Doors {
    explicit Doors(Value objects) : run(std::move(objects)) { run.init(); }
    // The name must be that of a door among the objects given to the constructor, since the result
    // of the lookup is dereferenced unchecked.
    DoorEntity& piece(const std::string& name) { return *run.named<DoorEntity>(name); }
    // Whether the terrain cell at (column, row) of the walk or fly grid is blocked.
    bool blocked(int column, int row, const char* grid = map::UNWALKABLE) {
        return *run.tileMap->willCollide({{column, row}}, {.collisionGroup = grid});
    }
    bool bodiesActive(const std::string& name) { return run.body(piece(name).handle()).isActive(); }
    PropsRun run;
};

// Only the word open, in whatever case, starts a piece open. Empty text, an unknown word such as
// ajar and a missing property all leave it closed.
TEST(DoorPiece, StartsOpenOnlyWhenItsDefaultStateSaysOpenInAnyCase) {
    const struct {
        Value properties;
        bool open;
    } cases[] = {
        {{{"defaultState", "OPEN"}}, true}, {{{"defaultState", "Open"}}, true}, {{{"defaultState", "open"}}, true},
        {{{"defaultState", "closed"}}, false}, {{{"defaultState", ""}}, false}, {{{"defaultState", "ajar"}}, false},
        {Value::object(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.properties.dump());
        Doors d(Value::array({door("d", 640, 1056, c.properties)}));
        EXPECT_EQ(d.piece("d").isOpen(), c.open);
        EXPECT_EQ(d.piece("d").doorType, "gate");
        // A gate holds a block exactly while it is closed, so the block must be absent in the
        // three open cases and present in the other four.
        EXPECT_EQ(d.piece("d").blockInPlace().has_value(), !c.open);
    }
}

TEST(DoorPiece, EachKindBlocksItsOwnRectangleAndCarriesItsOwnShape) {
    using Rect = std::array<double, 4>;  // left, top, width and height from the centre
    // Offsets are from the tile's centre: whole is the full 64 x 64 tile, and top is its upper
    // half, ending at the centre line.
    const Rect whole{-32, -32, 64, 64}, top{-32, -32, 64, 32};
    // These lists are compared as vectors, so the order of the bodies counts as well as their
    // groups.
    const std::vector<std::string> all{"canWalk", "hitbox", "canFly"}, walkers{"canWalk", "hitbox"}, none{};
    const struct {
        const char* type;
        const char* subtype;
        std::optional<Rect> block;
        std::vector<std::string> bodies;
        bool chargeBreaks;
        double nudge = 0;
    } cases[] = {
        {"gate", nullptr, whole, all, true},
        {"GATE", "NW", whole, all, true},
        {"indoor", "sw", top, all, false},
        {"indoor", "s", std::nullopt, all, false},
        {"indoor", "ne", std::nullopt, none, false},
        {"metal_gate", "s", top, all, false},
        {"metal_gate", "n", std::nullopt, none, false},
        {"Wood_Gate", "SE", top, all, true},
        {"sliding_glass", "se", top, all, false},
        {"sliding_glass", "nw", std::nullopt, none, false},
        {"sliding_counter", "nw", Rect{0, 0, 32, 32}, none, false, -1},
        {"sliding_counter", "inw", Rect{-32, 0, 64, 32}, none, false, -1},
        {"sliding_counter", "ne", Rect{-32, 0, 32, 32}, none, false, 1},
        {"sliding_counter", "sw", std::nullopt, walkers, false, -1},
        {"sliding_counter", "ise", std::nullopt, walkers, false, 1},
        {"revolving", nullptr, std::nullopt, none, true},
    };
    constexpr double X = 640, Y = 1056;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + (c.subtype ? c.subtype : "-"));
        Value properties{{"doorType", c.type}};
        // A null subtype leaves the property out altogether, which is a different case from an
        // empty one.
        if (c.subtype) properties["doorSubtype"] = c.subtype;
        Doors d(Value::array({door("d", X, Y, properties)}));
        DoorEntity& piece = d.piece("d");
        // The block made at construction keeps the place before a sliding counter's nudge.
        if (c.block) {
            ASSERT_TRUE(piece.blockInPlace());
            const map::CollisionConfig& b = *piece.blockInPlace();
            // Taking the centre off turns map coordinates into the table's offsets. For the indoor
            // "sw" piece, left 608 and top 1024 become -32 and -32.
            EXPECT_EQ((Rect{*b.left - X, *b.top - Y, *b.width, *b.height}), *c.block);
        } else {
            EXPECT_FALSE(piece.blockInPlace());
        }
        std::vector<std::string> groups;
        for (const map::BodyElement& e : piece.bodies.physicsBodies) groups.push_back(*e.collisionGroup);
        EXPECT_EQ(groups, c.bodies);
        EXPECT_EQ(piece.chargeDestructable, c.chargeBreaks);
        // A nudged sliding counter ends up one unit to the side, at 639 or 641, while its block
        // was still measured from 640 above.
        EXPECT_NEAR(piece.x, X + c.nudge, 0.01);
    }
}

// A gate at (640, 1056): its tile's cells are columns 19 and 20, rows 32 and 33, and the map's
// inclusive rule adds column 21 and row 34.
TEST(DoorPiece, TheGridsAndTheBodiesFollowItOpenClosedAndDestroyed) {
    // Grid cells are 32 units wide. The tile spans x 608 to 672 and y 1024 to 1088, so its edges
    // divide to columns 19 and 21 and rows 32 and 34, and the inclusive rule blocks the far ones
    // too.
    Doors d(Value::array({door("gate", 640, 1056)}));
    d.run.step(2);
    // Samples a 5 x 5 square of cells in both grids, one cell wider on every side than the 3 x 3
    // block, so a block that spreads too far shows up as well as one that is too small.
    auto grid = [&d] {
        std::vector<bool> cells;
        for (const char* g : {map::UNWALKABLE, map::UNFLYABLE})
            for (int column : {18, 19, 20, 21, 22})
                for (int row : {31, 32, 33, 34, 35}) cells.push_back(d.blocked(column, row, g));
        return cells;
    };
    // Must loop in the same order as grid above, because the two flat lists are compared position
    // by position.
    auto expected = [](bool closed) {
        std::vector<bool> cells;
        for (int g = 0; g < 2; ++g)
            for (int column : {18, 19, 20, 21, 22})
                for (int row : {31, 32, 33, 34, 35}) cells.push_back(closed && column >= 19 && column <= 21 && row >= 32 && row <= 34);
        return cells;
    };
    EXPECT_EQ(grid(), expected(true));
    EXPECT_TRUE(d.bodiesActive("gate"));
    d.piece("gate").open();
    d.run.step();
    EXPECT_EQ(grid(), expected(false));
    EXPECT_FALSE(d.bodiesActive("gate"));
    d.piece("gate").close();
    d.run.step();
    EXPECT_EQ(grid(), expected(true));
    EXPECT_TRUE(d.bodiesActive("gate"));
    d.piece("gate").destroy();
    d.run.step();
    EXPECT_EQ(grid(), expected(false));
    EXPECT_FALSE(d.bodiesActive("gate"));
    // Both calls are made on the destroyed piece, and neither may bring back its block or its
    // bodies, nor clear its destroyed state.
    d.piece("gate").close();
    d.piece("gate").open();
    d.run.step();
    EXPECT_TRUE(d.piece("gate").isDestroyed());
    EXPECT_EQ(grid(), expected(false)) << "destroyed for good";
}

// Inner pieces of a sliding counter at (640, 1056) and (704, 1056): their top half is solid to
// walkers only. A walker heads north through the first, a shot through the second.
TEST(DoorPiece, AClosedSlidingCounterStopsWalkersButNotShots) {
    const Value inner{{"doorType", "sliding_counter"}, {"doorSubtype", "isw"}};
    Doors d(Value::array({door("counter", 640, 1056, inner), door("beside", 704, 1056, inner)}));
    const EntityHandle walker = d.run.foe(640, 1150, {{"velocity", 3}});
    d.run.step(2);
    d.run.entity(walker)->movement()->startMoving(0, -1, true);
    const EntityHandle shot = d.run.shoot(std::string(Enums::EntityName::PEW_PEW_01), 704, 1250, 270);
    // The shot's flight ends before the forty frames do, so its smallest y is kept while it
    // exists. At 900 px/s and 30 frames a second it covers 30 px a frame and needs about 12 frames
    // from 1250 to 900.
    double northmost = 1250;
    for (int frame = 0; frame < 40; ++frame) {
        if (d.run.exists(shot)) northmost = std::min(northmost, d.run.entity(shot)->y);
        d.run.step();
    }
    // The solid half ends at the centre line, y 1056, so a walker pressed against it from below
    // has its centre one radius further down. The 1 is slack for the physics.
    EXPECT_GT(d.run.entity(walker)->y, 1056 + Foe::RADIUS - 1) << "held below the counter";
    EXPECT_LT(northmost, 900) << "the shot flew over it";
    // The walker was told once to move north and gets no new order, so opening the piece is all it
    // takes to let it through.
    d.piece("counter").open();
    d.run.step(30);
    EXPECT_LT(d.run.entity(walker)->y, 1000) << "through once it is open";
}

TEST(DoorPiece, AnyOfTheFourSwitchEventsFlipsABoundPiece) {
    // The type "switched.gate1" binds the piece to the events that start with "switch.gate1".
    Doors d(Value::array({door("gate", 640, 1056, Value::object(), "switched.gate1")}));
    std::vector<bool> states;
    for (const char* ending : {".down", ".up", ".triggered", ".reset", ".down"}) {
        utils::EventBus::shared().fire(std::string("switch.gate1") + ending);
        states.push_back(d.piece("gate").isOpen());
    }
    // The ending of the event does not choose the state: each one flips it from closed, and the
    // second ".down" opens the piece again just as the first did.
    EXPECT_EQ(states, (std::vector<bool>{true, false, true, false, true}));
    d.piece("gate").toggleOpen();
    EXPECT_FALSE(d.piece("gate").isOpen()) << "and a script toggles it too";
}

// Three pieces of one gate and a walker share the group "gate1".
Value group(const char* name, double x, Value properties = Value::object()) {
    properties["entityGroup"] = "gate1";
    return door(name, x, 1056, std::move(properties));
}

TEST(DoorPiece, WhatIsDoneToOnePieceOfAGroupIsDoneToEveryDoorOfItSilently) {
    // The walker is in the group without being a door, so it shows that breaking the group leaves
    // its other members in the World.
    Value walker = worldtest::object("walker", "entity", 400, 400, {{"entityName", "walker"}, {"entityGroup", "gate1"}});
    Doors d(Value::array({group("west", 576), group("middle", 640, {{"doorType", "metal_gate"}, {"doorSubtype", "s"}}),
                          group("east", 704), walker}));
    SoundProbe sounds({SoundService::GATE});
    // Doors are silent before the World's third tick, so without these ticks the sound counts
    // below would be 0.
    d.run.ticks(3);
    // The count runs from the previous call, so each check below covers only what was done since
    // the one before it.
    EXPECT_EQ(sounds.playsSince(), 0);
    d.piece("west").open();
    for (const char* name : {"west", "middle", "east"}) EXPECT_TRUE(d.piece(name).isOpen()) << name;
    EXPECT_EQ(sounds.playsSince(), 1) << "only the piece opened";
    d.piece("east").close();
    for (const char* name : {"west", "middle", "east"}) EXPECT_FALSE(d.piece(name).isOpen()) << name;
    // Three pieces closed but one sound was played, so the pieces that merely follow the group
    // stay quiet.
    EXPECT_EQ(sounds.playsSince(), 1);
    // The charge breaks a wood piece, and with it the metal one it could not break itself.
    EXPECT_FALSE(d.piece("middle").chargeDestructable);
    d.piece("west").chargeDestroy();
    for (const char* name : {"west", "middle", "east"}) EXPECT_TRUE(d.piece(name).isDestroyed()) << name;
    EXPECT_EQ(sounds.playsSince(), 0) << "breaking makes no sound";
    EXPECT_TRUE(d.run.named("walker")->exists());
}

TEST(DoorPiece, EachKindSoundsItsOwnWayFromTheWorldsThirdTickOn) {
    const struct {
        const char* type;
        std::optional<int> open, close;
    } cases[] = {
        {"gate", SoundService::GATE, SoundService::GATE},
        {"indoor", SoundService::DOOR_OPEN, SoundService::DOOR_CLOSE},
        {"metal_gate", SoundService::GATE, SoundService::GATE},
        {"wood_gate", SoundService::GATE, SoundService::GATE},
        {"sliding_glass", std::nullopt, std::nullopt},
        {"sliding_counter", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        for (bool opening : {true, false}) {
            SCOPED_TRACE(std::string(c.type) + (opening ? " opening" : " closing"));
            const std::optional<int> sound = opening ? c.open : c.close;
            // The piece starts in the state opposite to the one under test, so that a single
            // toggle makes the change whose sound is wanted.
            Doors d(Value::array({door("d", 640, 1056, {{"doorType", c.type}, {"doorSubtype", "sw"}, {"defaultState", opening ? "closed" : "open"}})}));
            // Only the expected sound can be heard (a kind without sounds is offered the gate's).
            SoundProbe sounds({sound.value_or(SoundService::GATE)});
            d.run.ticks(1);
            d.piece("d").toggleOpen();
            // The second toggle puts the piece back in its starting state. With only one, the
            // toggle after the third tick would go the wrong way and test the other sound.
            d.piece("d").toggleOpen();
            EXPECT_EQ(sounds.playsSince(), 0) << "silent before the third tick";
            d.run.ticks(2);
            d.piece("d").toggleOpen();
            EXPECT_EQ(sounds.playsSince(), sound ? 1 : 0);
            DoorEntity& piece = d.piece("d");
            // The first call has to be a real change of state, so the order depends on how the
            // toggle left the piece. Either way both an opening and a closing are asked to be
            // silent.
            if (piece.isOpen()) {
                piece.close({.noSound = true});
                piece.open({.noSound = true});
            } else {
                piece.open({.noSound = true});
                piece.close({.noSound = true});
            }
            EXPECT_EQ(sounds.playsSince(), 0) << "asked for no sound";
        }
    }
}

}  // namespace
