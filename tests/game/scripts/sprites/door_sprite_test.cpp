// A door piece's look: the frames of its sequences for each kind and piece, its mirroring and
// offset, the sequence its first frame plays, and what opening and breaking do to its bodies and
// to the depth sort.
#include "scripts/sprites/door_sprite.h"

#include <gtest/gtest.h>

#include "game/scripts/entities/projectile_test_support.h"
#include "platform/display/sprite.h"
#include "scripts/entities/door_entity.h"

namespace {

using namespace projectiletest;
using sprites::DoorSprite;
using utils::Value;

using Frames = std::vector<int>;

// A world holding one door piece named d, made from the given properties. The run is built inside
// the constructor's body because entityName has to be put into the properties before they are
// moved into the world's object.
struct OneDoor {
    explicit OneDoor(Value properties) {
        properties["entityName"] = "door";
        run = std::make_unique<PropsRun>(Value::array({worldtest::object("d", "entity", 320, 528, std::move(properties))}));
        run->init();
    }
    entities::DoorEntity& piece() { return *run->named<entities::DoorEntity>("d"); }
    DoorSprite& sprite() { return *dynamic_cast<DoorSprite*>(World::getSprite(piece().worldIndex)); }
    // Usable only when the piece has a look; for a kind or piece without one the pointer is empty.
    platform::Sprite& frames() { return static_cast<platform::Sprite&>(*sprite().look->display.primaryObject); }
    // The sheet frames of one sequence, in order.
    Frames sequence(const char* name) {
        // Walks the sequence from frame 1 to numFrames and notes the sheet frame behind each. This
        // leaves the sprite on the last frame of that sequence, so a check of what the door itself
        // is playing must not come after it.
        platform::Sprite& s = frames();
        s.setSequence(name);
        Frames listed;
        for (int i = 1; i <= s.numFrames(); ++i) {
            s.setFrame(i);
            listed.push_back(s.sheetFrame());
        }
        return listed;
    }
    std::unique_ptr<PropsRun> run;
};

Frames reversed(Frames f) { return {f.rbegin(), f.rend()}; }
// For example, stepped(2, 8, 2) gives 2, 4, 6 and so on up to 16.
Frames stepped(int first, int count, int step) {
    Frames f;
    for (int i = 0; i < count; ++i) f.push_back(first + i * step);
    return f;
}

TEST(DoorLook, EachKindAndPiecePlaysItsOwnFramesOfItsSheet) {
    // Two runs of five, three frames apart within a run, the second starting 30 after the first.
    // The wood se list is the same pattern moved by 17, and the breaking frames of the wood nw
    // piece are this list plus 60.
    const Frames metalNw{1, 4, 7, 10, 13, 31, 34, 37, 40, 43};
    const Frames woodSe{18, 21, 24, 27, 30, 48, 51, 54, 57, 60};
    // Opening is closing played backwards in each row. Breaking repeats the opening frames, except
    // for the wood gate with breaking rows of its own; with chargeDestructable set to false, a
    // wood gate breaks with its opening frames too.
    const struct {
        const char* what;
        Value properties;
        Frames close, open, destroy;
        bool mirrored = false;
        double offsetX = 0, offsetY = 0;
    } cases[] = {
        {"a gate", Value::object(), {1, 2, 3, 4}, {4, 3, 2, 1}, {4, 3, 2, 1}},
        {"a metal gate's nw piece, which cannot break", {{"doorType", "metal_gate"}, {"doorSubtype", "nw"}}, metalNw, reversed(metalNw),
         reversed(metalNw)},
        {"a wood gate's nw piece, with its breaking rows",
         {{"doorType", "wood_gate"}, {"doorSubtype", "nw"}},
         metalNw,
         reversed(metalNw),
         {61, 64, 67, 70, 73, 91, 94, 97, 100, 103}},
        {"a wood gate that may not break", {{"doorType", "wood_gate"}, {"doorSubtype", "se"}, {"property.chargeDestructable[b]", "false"}},
         woodSe, reversed(woodSe), reversed(woodSe)},
        {"sliding glass, se", {{"doorType", "sliding_glass"}, {"doorSubtype", "se"}}, reversed(stepped(8, 7, 1)), stepped(8, 7, 1),
         stepped(8, 7, 1), true},
        {"sliding glass, nw", {{"doorType", "sliding_glass"}, {"doorSubtype", "nw"}}, reversed(stepped(1, 7, 1)), stepped(1, 7, 1),
         stepped(1, 7, 1)},
        {"a sliding counter's inner ne piece", {{"doorType", "sliding_counter"}, {"doorSubtype", "ine"}}, reversed(stepped(2, 8, 2)),
         stepped(2, 8, 2), stepped(2, 8, 2), true},
        {"a sliding counter's inner sw piece", {{"doorType", "sliding_counter"}, {"doorSubtype", "isw"}}, reversed(stepped(18, 8, 2)),
         stepped(18, 8, 2), stepped(18, 8, 2)},
        {"an indoor door's ne quarter", {{"doorType", "indoor"}, {"doorSubtype", "ne"}}, {2, 1}, {1, 2}, {1, 2}, false, 32, -32},
        {"an indoor door's piece of another name", {{"doorType", "indoor"}, {"doorSubtype", "s"}}, {2, 1}, {1, 2}, {1, 2}, false, -32, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OneDoor d(c.properties);
        ASSERT_TRUE(d.sprite().look);
        EXPECT_EQ(d.sequence(DoorSprite::CLOSE), c.close);
        EXPECT_EQ(d.sequence(DoorSprite::OPEN), c.open);
        EXPECT_EQ(d.sequence(DoorSprite::DESTROY), c.destroy);
        EXPECT_EQ(d.sprite().look->getXScale(), c.mirrored ? -1 : 1);
        EXPECT_EQ(d.sprite().look->getX(), c.offsetX);
        EXPECT_EQ(d.sprite().look->getY(), c.offsetY);
    }
}

TEST(DoorLook, APieceWithoutALookShowsNothingAndStillWorks) {
    // The first type gets no look at all, and the second none for the piece inw. Opening must
    // still reach the sprite's open flag without needing the missing picture.
    for (const char* type : {"revolving", "metal_gate"}) {
        SCOPED_TRACE(type);
        OneDoor d({{"doorType", type}, {"doorSubtype", "inw"}});
        EXPECT_FALSE(d.sprite().look);
        d.piece().open();
        d.run->step();
        EXPECT_EQ(d.sprite().open, std::optional<bool>(true));
    }
}

TEST(DoorLook, ItFollowsItsPieceOpenClosedAndBroken) {
    const struct {
        const char* what;
        Value properties;
        bool liesFlat;  // beneath the characters while open or broken
    } cases[] = {
        {"a gate", Value::object(), false},
        {"a metal gate", {{"doorType", "metal_gate"}, {"doorSubtype", "s"}}, true},
        {"a wood gate", {{"doorType", "wood_gate"}, {"doorSubtype", "s"}}, true},
        {"sliding glass", {{"doorType", "sliding_glass"}, {"doorSubtype", "sw"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OneDoor d(c.properties);
        // Checks the picture and the physics together, since each change of the door has to reach
        // both. A closed piece has an active body and is sorted by depth. An open or broken one
        // has an inactive body, and it leaves the sort only if its kind lies flat.
        auto shows = [&d](const char* sequence, bool active, bool bypass) {
            EXPECT_EQ(d.frames().sequence(), sequence);
            EXPECT_TRUE(d.frames().isPlaying());
            EXPECT_EQ(d.run->body(d.piece().handle()).isActive(), active);
            EXPECT_EQ(d.sprite().bypassSort(), bypass);
        };
        shows(DoorSprite::CLOSE, true, false);
        d.piece().open();
        d.run->step();
        shows(DoorSprite::OPEN, false, c.liesFlat);
        d.piece().close();
        d.run->step();
        shows(DoorSprite::CLOSE, true, false);
        // The piece was closed again first, so its body is active and switching it off is the work
        // of destroy() and not of the earlier opening.
        d.piece().destroy();
        d.run->step();
        shows(DoorSprite::DESTROY, false, c.liesFlat);
        EXPECT_TRUE(d.sprite().destroyed);
    }
    // No step is run here, so the opening sequence has to be in place by the time init() returns.
    OneDoor open({{"defaultState", "open"}, {"doorType", "wood_gate"}, {"doorSubtype", "n"}});
    EXPECT_EQ(open.frames().sequence(), DoorSprite::OPEN) << "a piece made open plays its opening first";
}

}  // namespace
