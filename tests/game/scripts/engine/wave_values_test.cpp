// The values a wave works out for its number and pass: linear incrementers with their bounds,
// mod ranges cycling by pass or by wave, named references, functions, and the mistakes each
// kind refuses.
#include "scripts/engine/wave_values.h"

#include <gtest/gtest.h>

namespace {

using engine::PropertyModifier;
using engine::PropertyModifierType;
using engine::WaveValue;
namespace WaveValues = engine::WaveValues;

// The step per wave comes before the step per pass, and min before max. A nullopt leaves the field
// unset, which evaluate tells apart from a step of 0.
PropertyModifier linear(std::optional<double> base, std::optional<double> perWave, std::optional<double> perPass,
                        std::optional<double> min = std::nullopt, std::optional<double> max = std::nullopt) {
    PropertyModifier m;
    m.type = PropertyModifierType::LINEAR_INCREMENTER;
    m.baseValue = base;
    m.perWave = perWave;
    m.perItteration = perPass;
    m.min = min;
    m.max = max;
    return m;
}

// Both flags are optional because being set at all matters: a byWave of false still chooses the
// wave.
PropertyModifier modRange(std::optional<double> min, std::optional<double> max, std::optional<bool> byPass = std::nullopt,
                          std::optional<bool> byWave = std::nullopt) {
    PropertyModifier m;
    m.type = PropertyModifierType::MOD_RANGE;
    m.min = min;
    m.max = max;
    m.byItteration = byPass;
    m.byWave = byWave;
    return m;
}

// The key k is what the refusal messages quote in brackets. The null pointer means that the wave
// has no named modifiers, so references cannot be evaluated through this helper.
double valueOf(const WaveValue& value, std::optional<int> wave, int pass) {
    return WaveValues::evaluate(value, "k", {wave, pass, nullptr}).get<double>();
}

TEST(WaveValues, ModifiersGiveTheirValueForTheWaveAndThePass) {
    // A linear value is base + (wave - 1) * perWave + (pass - 1) * perItteration, then raised to
    // min and last cut to max. At wave 200, pass 20 the gap would be 3000 - 1990 - 3800 = -2790,
    // so it stays at 250. The speed at wave 61, pass 7 would be 2.75 + 3 + 6 = 11.75, so it is
    // held at 7.
    const PropertyModifier gap = linear(3000, -10, -200, 250);
    const PropertyModifier speed = linear(2.75, 0.05, 1, std::nullopt, 7);
    // The range rows fit min + n mod (max - min + 1), where n is the pass or the wave and a
    // missing min counts as 1. For 1 to 4, pass 3 gives 1 + 3 = 4 and pass 4 gives 1 + 0 = 1. As n
    // is not lowered by one, the first pass gives the second value of the range. The row with min
    // 50 and max 20 shows that max is applied last.
    const struct {
        const char* label;
        PropertyModifier modifier;
        int wave, pass;
        double expected;
    } cases[] = {
        {"a gap at wave 1, pass 1", gap, 1, 1, 3000},
        {"a gap at wave 12, pass 2", gap, 12, 2, 3000 - 11 * 10 - 1 * 200},
        {"a gap never below its min", gap, 200, 20, 250},
        {"a speed at wave 1, pass 1", speed, 1, 1, 2.75},
        {"a speed held at its max", speed, 61, 7, 7},
        {"a count of 1 in the first pass", linear(1, std::nullopt, 1, std::nullopt, 2), 5, 1, 1},
        {"a count of 2 from the second pass on", linear(1, std::nullopt, 1, std::nullopt, 2), 15, 3, 2},
        {"a step of 0 counts as given", linear(4, 0, std::nullopt), 9, 1, 4},
        {"max wins over a min above it", linear(10, 1, std::nullopt, 50, 20), 1, 1, 20},
        {"a range cycles by pass: pass 1", modRange(std::nullopt, 4), 9, 1, 2},
        {"pass 3", modRange(std::nullopt, 4), 9, 3, 4},
        {"pass 4 wraps round", modRange(std::nullopt, 4), 9, 4, 1},
        {"pass 5", modRange(std::nullopt, 4), 9, 5, 2},
        {"byItteration true cycles by pass", modRange(0, 2, true), 7, 4, 1},
        {"byWave, whatever its value, cycles by wave", modRange(0, 2, std::nullopt, false), 7, 4, 1},
        {"byItteration false cycles by wave", modRange(0, 2, false), 8, 4, 2},
        {"a range from 5", modRange(5, 6), 1, 3, 6},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(valueOf(c.modifier, c.wave, c.pass), c.expected) << c.label;
}

TEST(WaveValues, PlainValuesStayFunctionsAreCalledAndNamesAreFollowed) {
    // A name may lead to a modifier or to a plain value. At wave 3 the gap is 100 + (3 - 1) * 10 =
    // 120.
    std::map<std::string, WaveValue> named{{"gap", linear(100, 10, std::nullopt)}, {"fixed", utils::Value(2500)}};
    PropertyModifier toGap;
    toGap.type = PropertyModifierType::NAMED_REFERENCE;
    toGap.name = "gap";
    PropertyModifier toFixed = toGap;
    toFixed.name = "fixed";
    engine::WaveDetails details{
        {"plain", utils::Value({{"type", "gem"}, {"value", 5}})},
        {"gap", toGap},
        {"fixed", toFixed},
        {"spawnPointName", engine::WaveFunction([](std::optional<int> wave, int pass, const std::string& key) {
             // At pass 2 the last number is 2 % 4 + 1 = 3. The function is also handed the key it
             // stands under, which lets one function serve several details.
             return utils::Value(key + " " + std::to_string(*wave) + " " + std::to_string(pass % 4 + 1));
         })},
    };
    // Given a whole table, evaluate works out each entry and returns an object under the same
    // keys.
    const utils::Value table = WaveValues::evaluate(details, {3, 2, &named});
    // An object that has a type field of its own is still plain data and comes through whole.
    EXPECT_EQ(table["plain"], utils::Value({{"type", "gem"}, {"value", 5}}));
    EXPECT_EQ(table["gap"], 120);
    EXPECT_EQ(table["fixed"], 2500);
    EXPECT_EQ(table["spawnPointName"], "spawnPointName 3 3");
}

TEST(WaveValues, ModifiersMissingWhatTheyNeedAreRefusedWithTheirMessage) {
    PropertyModifier missingName;
    missingName.type = PropertyModifierType::NAMED_REFERENCE;
    missingName.name = "nowhere";
    // chain is found among the named modifiers but is itself a reference. The refusal quotes the
    // name that this inner reference points to, again, and not chain or k. As one step is the
    // limit, names can never lead round in a circle.
    PropertyModifier chained = missingName;
    chained.name = "again";
    PropertyModifier toChained = missingName;
    toChained.name = "chain";
    std::map<std::string, WaveValue> named{{"chain", chained}};
    const struct {
        const char* label;
        WaveValue value;
        std::optional<int> wave;
        const char* message;
    } cases[] = {
        {"no base", linear(std::nullopt, 1, 1), 1, "Linear incrementer must have a baseValue."},
        {"no step", linear(1, std::nullopt, std::nullopt), 1, "Linear incrementer must have a perItteration or perWave value."},
        {"no max", modRange(1, std::nullopt), 1, "Mod range modifier must have max value."},
        {"max below min", modRange(5, 3), 1, "Mod range modifier must have max value not below its min."},
        {"a step per wave without a wave number", linear(1, 1, std::nullopt), std::nullopt, "The wave needs a waveNumber to work out [k]."},
        {"a name the wave lacks", missingName, 1, "The modifier of [k] names [nowhere], which is not among the wave's namedModifiers."},
        {"a name that is a reference", toChained, 1, "The named modifier [again] cannot be a reference itself."},
        {"an empty function", engine::WaveFunction(), 1, "The function of [k] is empty."},
    };
    for (const auto& c : cases) {
        try {
            WaveValues::evaluate(c.value, "k", {c.wave, 1, &named});
            // Reached only when evaluate did not throw. The failure is noted and the remaining
            // cases still run.
            ADD_FAILURE() << c.label << ": accepted";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.label;
        }
    }
    // Only a step per wave needs the wave's number.
    EXPECT_EQ(valueOf(linear(2, std::nullopt, 3), std::nullopt, 2), 5);
}

}  // namespace
