// The typewriter text: a character every 50 ms with the typing sound, "<pause>" holding both for a
// second, other tags skipped with a warning, whole UTF-8 characters, a starting index, and the
// ways to end it (running out, complete, stop, being destroyed, its Text leaving the display)
// each leaving no timer or sound.
#include "scripts/controls/text_filler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/game_folders.h"
#include "platform/audio/audio.h"
#include "scripts/components/assertion.h"
#include "scripts/components/text.h"
#include "scripts/utils/log.h"
#include "scripts/utils/platform.h"
#include "support/game_harness.h"

namespace {

using controls::TextFiller;
using controls::TextFillerParams;
using services::SoundService;

struct TypedText : ::testing::Test {
    TypedText() {
        utils::Platform::init({"Linux", "none", "desktop", "simulator"});
        services::SoundService::setCurrent(&sound);
        utils::log.setWriter([this](std::string_view line) {
            if (line.find("Unhandled tag") != std::string_view::npos) warnings.emplace_back(line);
        });
        step(0);
    }
    ~TypedText() override {
        filler.reset();
        utils::log.setWriter(utils::Log::standardOutput());
        services::SoundService::setCurrent(nullptr);
    }

    void step(double ms) {
        h.clock().advance(ms);
        h.runtime().step();
    }
    void start(std::string words, std::optional<std::size_t> startingIndex = std::nullopt) {
        filler = std::make_unique<TextFiller>(TextFillerParams{
            .text = std::move(words), .textObj = text, .onComplete = [this] { ++completions; }, .startingIndex = startingIndex});
        filler->start();
    }
    bool soundPlays() const {
        for (int channel = SoundService::FIRST_STREAM_CHANNEL; channel <= SoundService::LAST_STREAM_CHANNEL; ++channel)
            if (audio.isPlaying(channel)) return true;
        return false;
    }
    std::string shown() const { return text->getText(); }

    harness::GameHarness h;
    gametest::GameFolders folders;
    platform::Audio audio;
    platform::Files files{platform::FolderRoots{folders.documents(), std::getenv("HOGS_RESOURCE_ROOT"), folders.resources()}};
    SoundService sound{audio, files};
    std::shared_ptr<components::Text> text = components::Text::create({});
    std::unique_ptr<TextFiller> filler;
    std::vector<std::string> warnings;
    int completions = 0;
};

TEST_F(TypedText, TypesACharacterEvery50MsAndHoldsASecondAtAPause) {
    // What is shown after each step of the clock; "<pause>" is never shown.
    const struct Step {
        double ms;
        const char* shown;
        bool sound;
    } steps[] = {{0, "", true},   {49, "", true},      {1, "H", true},      {50, "Hi", false}, {999, "Hi", false},
                 {51, "Hi ", true}, {50, "Hi y", true}, {50, "Hi yo", true}, {50, "Hi you", false}};
    start("Hi<pause> you");
    for (const Step& s : steps) {
        step(s.ms);
        SCOPED_TRACE(s.shown);
        EXPECT_EQ(shown(), s.shown);
        EXPECT_EQ(soundPlays(), s.sound);
    }
    EXPECT_TRUE(filler->isComplete());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(h.runtime().timers().activeCount(), 0u);
}

TEST_F(TypedText, TagsHoldOnlyThePauseAndAreNeverShown) {
    // Each step moves the clock on by `ms` from the step before; "complete" is read after it.
    struct Step {
        double ms;
        const char* shown;
        bool sound, complete;
    };
    struct Case {
        const char* text;
        std::vector<Step> steps;
    };
    // The clock moves at most 50 ms a step, as frames do: one timer pass per step.
    const Case cases[] = {
        {"Hi", {{49, "", true, false}, {1, "H", true, false}, {50, "Hi", false, true}}},
        // The hold after the last character still runs before the text counts as complete.
        {"Hi<pause>", {{50, "H", true, false}, {50, "Hi", false, false}, {1049, "Hi", false, false}, {1, "Hi", false, true}}},
        // Two pauses one after the other hold the next character two seconds longer.
        {"a<pause><pause>b", {{50, "a", false, false}, {2049, "a", false, false}, {1, "ab", false, true}}},
        // Another tag costs no time.
        {"a<wave>b", {{50, "a", true, false}, {50, "ab", false, true}}},
        // A "<" that no ">" closes is typed like any character.
        {"a<b", {{50, "a", true, false}, {50, "a<", true, false}, {50, "a<b", false, true}}},
        {"<pause>a", {{0, "", false, false}, {1049, "", false, false}, {1, "a", false, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        text->setText("");
        completions = 0;
        start(c.text);
        double at = 0;
        for (const Step& s : c.steps) {
            step(s.ms);
            at += s.ms;
            SCOPED_TRACE("at " + std::to_string(at) + " ms");
            EXPECT_EQ(shown(), s.shown);
            EXPECT_EQ(soundPlays(), s.sound);
            EXPECT_EQ(filler->isComplete(), s.complete);
        }
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(filler->getFullText(), c.text);
        EXPECT_EQ(h.runtime().timers().activeCount(), 0u);
        filler.reset();
    }
}

TEST_F(TypedText, ATextLeavingTheDisplayEndsTheTypingAndItsSound) {
    // Removed while typing, and removed during a pause's hold (the sound is paused then).
    const struct Case {
        double removedAt;
        const char* shown;
    } cases[] = {{100, "Fa"}, {650, "Far"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        text = components::Text::create({});
        completions = 0;
        start("Far<pause> too long.");
        for (double at = 50; at <= c.removedAt; at += 50) step(50);
        ASSERT_EQ(shown(), c.shown);
        text->remove();
        text->remove();
        step(1000);
        EXPECT_EQ(shown(), c.shown) << "nothing is typed into a removed Text";
        EXPECT_FALSE(soundPlays()) << "the typing sound ends with the typing";
        EXPECT_FALSE(filler->isComplete());
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(h.runtime().timers().activeCount(), 0u);
        step(3000);
        EXPECT_FALSE(soundPlays());
        filler.reset();
    }
}

TEST_F(TypedText, SkipsOtherTagsWithAWarningAndTypesWholeCharacters) {
    start("<wave>\xC3\xA9t\xC3\xA9<shout>!");
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Unhandled tag [wave]."), std::string::npos);
    // "é" is two bytes, typed as one character.
    for (const char* expected : {"\xC3\xA9", "\xC3\xA9t", "\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9!"}) {
        step(50);
        EXPECT_EQ(shown(), expected);
    }
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[1].find("Unhandled tag [shout]."), std::string::npos);
    EXPECT_EQ(completions, 1);
}

TEST_F(TypedText, StartsFromItsStartingIndexWithTheTextBeforeShownAtOnce) {
    const std::string words = "One.<pause> Two.";
    start(words, words.find(" Two"));
    EXPECT_EQ(shown(), "One.") << "tags before the index are not shown";
    EXPECT_EQ(filler->getCurrentIndex(), words.find(" Two"));
    step(50);
    EXPECT_EQ(shown(), "One. ");
    filler.reset();

    start(words, 1000);  // past the end: all there at once
    EXPECT_EQ(shown(), "One. Two.");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(soundPlays());
}

TEST_F(TypedText, EndsByCompletingStoppingOrGoingAwayWithNothingLeftRunning) {
    const struct Case {
        const char* name;
        void (*end)(std::unique_ptr<TextFiller>&);
        const char* shown;
        int completions;
    } cases[] = {
        {"complete", [](std::unique_ptr<TextFiller>& f) { f->complete(); }, "Far too long.", 1},
        {"stop", [](std::unique_ptr<TextFiller>& f) { f->stop(); }, "Fa", 0},
        {"destroyed", [](std::unique_ptr<TextFiller>& f) { f.reset(); }, "Fa", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completions = 0;
        start("Far<pause> too long.");
        step(50);
        step(50);
        ASSERT_EQ(shown(), "Fa");
        ASSERT_TRUE(soundPlays());
        c.end(filler);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(completions, c.completions);
        EXPECT_FALSE(soundPlays());
        EXPECT_EQ(h.runtime().timers().activeCount(), 0u);
        step(3000);
        EXPECT_EQ(shown(), c.shown) << "nothing types on";
        filler.reset();
    }
}

TEST_F(TypedText, ACompletionCallbackCanBeReplacedAndTheRequiredParamsAreChecked) {
    start("ab");
    int replaced = 0;
    filler->setOnComplete([&replaced] { ++replaced; });
    step(50);
    step(50);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(replaced, 1);

    try {
        TextFiller({.textObj = text});
        ADD_FAILURE() << "a filler without text";
    } catch (const components::AssertionError& e) {
        EXPECT_STREQ(e.what(), "To fill text, a text param (the actual text to fill with) must be passed.");
    }
    try {
        TextFiller({.text = "words"});
        ADD_FAILURE() << "a filler without a text object";
    } catch (const components::AssertionError& e) {
        EXPECT_STREQ(e.what(), "To fill text, a textObj param (display object) must be passed.");
    }
}

}  // namespace
