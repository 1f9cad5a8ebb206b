// Reading cut-scene actions from a document: every kind with its fields, the world list's own
// ending actions, and each mistake refused with the document and the field that is wrong.
#include "scripts/engine/cut_scene_reader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/transition/easing.h"

namespace {

using engine::CutSceneAction;
using engine::CutSceneFormatError;
using engine::readCutSceneActions;
using platform::Json;
using engine::CutScene::ActionType;
using engine::CutScene::TransitionType;

constexpr const char* DOCUMENT = "r/worlds/worlds.json";
// Stands for the place of the list in the document. The reader puts it in front of every field it
// complains about, so the messages below begin with it.
constexpr const char* FIELD = "[0].endingActions";

// The text is parsed before the reader sees it, so a case has to be well-formed JSON even when its
// content is wrong.
std::vector<CutSceneAction> read(const char* text) { return readCutSceneActions(Json::parse(text), DOCUMENT, FIELD); }

TEST(CutSceneReader, ReadsEveryKindWithItsFields) {
    const std::vector<CutSceneAction> actions = read(R"([
        {"actionType": 0, "images": ["a.png", "b.png"], "animationTime": 375, "animationLoop": true,
         "transitionIn": 1, "transitionOut": 0, "autoRemove": true, "pauseWorld": false},
        {"actionType": 1, "path": [{"x": 10, "y": 20}, {"x": 30, "y": 40}], "speed": 3, "transition": "linear"},
        {"actionType": 1, "pathName": "intro", "time": 2000},
        {"actionType": 2, "text": "Hi<pause> there", "image": {"file": "p.png", "width": 50, "height": 50}},
        {"actionType": 2, "text": "Wave", "animation": {"file": "s.png", "width": 40, "height": 30, "nbrOfFrames": 4,
         "sheetWidth": 160, "sheetHeight": 30, "time": 400, "loopCount": 2}},
        {"actionType": 3, "time": 100},
        {"actionType": 4, "layers": [{"image": "sky.png"}, {"image": "moon.png", "width": 40, "x": -10,
         "transition": {"x": 100, "time": 5000, "easing": "inOutQuad"}}], "transitionIn": 2, "left": 12, "y": 90},
        {"actionType": 4, "image": "p.png", "replacePrevious": false, "transitionIn": 1, "width": 100, "height": 60},
        {"actionType": 5, "time": 1500, "pauseWorld": true},
        {"actionType": 6, "soundId": 7, "time": 500}
    ])");
    // Fatal, because the checks that follow index straight into the list.
    ASSERT_EQ(actions.size(), 10u);
    // In the order of the records above. CAMERA_PAN, DIALOG and IMAGE come twice, since each can
    // be given in two ways: a path or a path name, a portrait or an animation, layers or a plain
    // image.
    const std::vector<ActionType> types{ActionType::ANIMATION, ActionType::CAMERA_PAN, ActionType::CAMERA_PAN, ActionType::DIALOG,
                                        ActionType::DIALOG,    ActionType::FUNCTION,   ActionType::IMAGE,      ActionType::IMAGE,
                                        ActionType::PAUSE,     ActionType::SOUND};
    for (std::size_t i = 0; i < types.size(); ++i) EXPECT_EQ(actions[i].actionType(), types[i]) << i;

    const auto& animation = std::get<engine::AnimationAction>(actions[0].kind);
    EXPECT_EQ(animation.images, (std::vector<std::string>{"a.png", "b.png"}));
    EXPECT_EQ(animation.animationTime, 375);
    EXPECT_TRUE(animation.animationLoop && animation.autoRemove);
    // The document holds transitions as numbers: 0 is FADE, 1 is FROM_RIGHT and 2 is THUNK, as the
    // layered picture further down shows.
    EXPECT_EQ(animation.transitionIn, TransitionType::FROM_RIGHT);
    EXPECT_EQ(animation.transitionOut, TransitionType::FADE);
    EXPECT_EQ(actions[0].pauseWorld, false);
    EXPECT_FALSE(actions[0].time) << "an unset time stays unset: a pan's speed rule reads it";

    const auto& pan = std::get<engine::CameraPanAction>(actions[1].kind);
    // The points must keep the document's order, since the list is compared as a whole.
    EXPECT_EQ(pan.path, (std::vector<engine::CutScenePoint>{{10, 20}, {30, 40}}));
    EXPECT_EQ(pan.speed, 3);
    // The easing's name is looked up while reading, so the action holds the easing itself and an
    // unknown name is refused before a scene starts.
    EXPECT_EQ(pan.transition, platform::easing::byName("linear"));
    // The path's name is only stored here. This record gives a time in place of a speed, and it
    // arrives in the action and not in the pan.
    EXPECT_EQ(std::get<engine::CameraPanAction>(actions[2].kind).pathName, "intro");
    EXPECT_EQ(actions[2].time, 2000);

    const auto& portrait = std::get<engine::DialogAction>(actions[3].kind);
    // The tag stays in the text as written. Reading does not interpret it, and it is taken out
    // only when the box types the text.
    EXPECT_EQ(portrait.text, "Hi<pause> there");
    ASSERT_TRUE(portrait.image);
    EXPECT_EQ(portrait.image->file, "p.png");
    EXPECT_EQ(portrait.image->height, 50);
    const auto& gesture = std::get<engine::DialogAction>(actions[4].kind);
    ASSERT_TRUE(gesture.animation);
    EXPECT_EQ(gesture.animation->nbrOfFrames, 4);
    EXPECT_EQ(gesture.animation->sheetWidth, 160);
    EXPECT_EQ(gesture.animation->loopCount, 2);

    const auto& layered = std::get<engine::ImageAction>(actions[6].kind);
    // Both this and the size check are fatal, because the second layer is then reached by its
    // index.
    ASSERT_TRUE(layered.layers);
    ASSERT_EQ(layered.layers->size(), 2u);
    // Negative offsets are valid, unlike a negative time.
    EXPECT_EQ((*layered.layers)[1].x, -10);
    ASSERT_TRUE((*layered.layers)[1].transition);
    EXPECT_EQ((*layered.layers)[1].transition->x, 100);
    EXPECT_EQ((*layered.layers)[1].transition->time, 5000);
    EXPECT_EQ((*layered.layers)[1].transition->easing, platform::easing::byName("inOutQuad"));
    EXPECT_EQ(layered.transitionIn, TransitionType::THUNK);
    EXPECT_EQ(layered.left, 12);
    EXPECT_TRUE(layered.replacePrevious) << "true unless a document says otherwise";
    // The other picture sets the field to false, so the two records together cover the default and
    // the value given.
    EXPECT_FALSE(std::get<engine::ImageAction>(actions[7].kind).replacePrevious);

    EXPECT_EQ(actions[8].pauseWorld, true);
    EXPECT_EQ(std::get<engine::SoundAction>(actions[9].kind).soundId, 7);
}

TEST(CutSceneReader, ReadsTheEndingsOfTheWorldList) {
    // The root folder of the resources comes from the environment, which has to be set for this
    // test. DOCUMENT is the path below it and is also the name used in messages.
    const std::filesystem::path file = std::filesystem::path(std::getenv("HOGS_RESOURCE_ROOT")) / DOCUMENT;
    std::ifstream in(file);
    ASSERT_TRUE(in) << file;
    const Json worlds = Json::parse(in);
    std::size_t endings = 0;
    for (std::size_t w = 0; w < worlds.size(); ++w) {
        // Carries the index of the world, so that a refused list can be found in the file: the
        // third world reads as "[2].endingActions".
        const std::string field = "[" + std::to_string(w) + "].endingActions";
        // Not fatal, so the remaining worlds are read even after one is refused.
        EXPECT_NO_THROW(endings += readCutSceneActions(worlds[w].at("endingActions"), DOCUMENT, field).size()) << field;
    }
    // Without this the test would also pass on a list of worlds that holds no ending actions at
    // all.
    EXPECT_GT(endings, 0u);
}

// Every case gives the reader one mistake and expects the exact sentence for it. The same value
// can be right in one place and wrong in another: transitionIn 2 is taken by an IMAGE but refused
// for an ANIMATION, and 0 is refused as an IMAGE's transitionIn although it is a valid
// transitionOut. A time may be 0, a speed may not.
TEST(CutSceneReader, RefusesEachMistakeNamingTheDocumentAndTheField) {
    const struct Case {
        const char* document;
        // The message without the document's name, which is added when comparing. The path leads
        // down to the innermost field, with list positions counted from 0: a point without its y
        // is reported at "[0].endingActions[0].path[0].y", and a mistake in the second action at
        // "[0].endingActions[1]". A wrong value is quoted as it stands in the document, so the
        // text "5" keeps its quotes and is not taken for the number 5.
        const char* message;
    } cases[] = {
        {R"({"actionType": 5})", "[0].endingActions must be a list of actions"},
        {R"([5])", "[0].endingActions[0] must be a record"},
        {R"([{"time": 5}])", "[0].endingActions[0].actionType is missing: Actions must have an actionType member."},
        {R"([{"actionType": 9}])", "[0].endingActions[0].actionType is 9: Action type [9] does not have a registered actionExecutor."},
        {R"([{"actionType": "5"}])", "[0].endingActions[0].actionType is \"5\": Action type [\"5\"] does not have a registered actionExecutor."},
        {R"([{"actionType": 5, "time": -1}])", "[0].endingActions[0].time must not be below 0"},
        {R"([{"actionType": 5, "time": "soon"}])", "[0].endingActions[0].time must be a number"},
        {R"([{"actionType": 5, "pauseWorld": 1}])", "[0].endingActions[0].pauseWorld must be true or false"},
        {R"([{"actionType": 5, "soundId": 3}])", "[0].endingActions[0].soundId is not a field of a PAUSE action"},
        {R"([{"actionType": 3, "func": "go"}])", "[0].endingActions[0].func is not a field of a FUNCTION action (a document holds no functions)"},
        {R"([{"actionType": 0, "animationTime": 100}])", "[0].endingActions[0].images is missing"},
        {R"([{"actionType": 0, "images": [], "animationTime": 100}])", "[0].endingActions[0].images must name at least one image"},
        {R"([{"actionType": 0, "images": ["a.png", 2], "animationTime": 100}])", "[0].endingActions[0].images[1] must be text"},
        {R"([{"actionType": 0, "images": ["a.png"]}])", "[0].endingActions[0].animationTime is missing"},
        {R"([{"actionType": 0, "images": ["a.png"], "animationTime": 1, "transitionIn": 2}])",
         "[0].endingActions[0].transitionIn is not a transition this field takes (2)"},
        {R"([{"actionType": 1}])", "[0].endingActions[0].path is missing (a CAMERA_PAN needs a path or a pathName)"},
        {R"([{"actionType": 1, "path": [{"x": 1}]}])", "[0].endingActions[0].path[0].y is missing"},
        {R"([{"actionType": 1, "path": [{"x": 1, "y": 2, "z": 3}]}])", "[0].endingActions[0].path[0].z is not a field of a point"},
        {R"([{"actionType": 1, "pathName": "a", "speed": 0}])", "[0].endingActions[0].speed must be above 0"},
        {R"([{"actionType": 1, "pathName": "a", "transition": "wobbly"}])", "[0].endingActions[0].transition names no easing (\"wobbly\")"},
        {R"([{"actionType": 2}])", "[0].endingActions[0].text is missing"},
        {R"([{"actionType": 2, "text": "a", "image": {"file": "p.png", "width": 50, "height": 50},
              "animation": {"file": "s.png", "width": 1, "height": 1, "nbrOfFrames": 1, "sheetWidth": 1, "sheetHeight": 1}}])",
         "[0].endingActions[0].animation cannot stand beside an image"},
        {R"([{"actionType": 2, "text": "a", "image": {"file": "p.png", "width": "wide", "height": 50}}])",
         "[0].endingActions[0].image.width must be a number"},
        {R"([{"actionType": 2, "text": "a", "animation": {"file": "s.png", "width": 1, "height": 1, "nbrOfFrames": 1.5,
              "sheetWidth": 1, "sheetHeight": 1}}])",
         "[0].endingActions[0].animation.nbrOfFrames must be a whole number"},
        {R"([{"actionType": 4}])", "[0].endingActions[0].image is missing (an IMAGE needs an image or layers)"},
        {R"([{"actionType": 4, "layers": [{"width": 4}]}])", "[0].endingActions[0].layers[0].image is missing"},
        {R"([{"actionType": 4, "image": "p.png", "transitionIn": 0}])", "[0].endingActions[0].transitionIn is not a transition this field takes (0)"},
        {R"([{"actionType": 4, "image": "p.png", "layers": [{"image": "a.png", "transition": {"easing": 3}}]}])",
         "[0].endingActions[0].layers[0].transition.easing must be text"},
        {R"([{"actionType": 6, "soundId": "oink"}])", "[0].endingActions[0].soundId must be a whole number"},
        {R"([{"actionType": 5}, {"actionType": 5, "width": 3}])", "[0].endingActions[1].width is not a field of a PAUSE action"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        try {
            read(c.document);
            // ADD_FAILURE lets the loop go on to the next case, where FAIL would leave the test.
            // An exception of another type is not caught here and fails the test as well.
            ADD_FAILURE() << "read without complaint";
        } catch (const CutSceneFormatError& e) {
            // Compares the whole message, so for the first case it must read
            // "r/worlds/worlds.json: [0].endingActions must be a list of actions". Changing the
            // wording in the reader means changing it in the table too.
            EXPECT_EQ(std::string(e.what()), std::string(DOCUMENT) + ": " + c.message);
        }
    }
}

}  // namespace
