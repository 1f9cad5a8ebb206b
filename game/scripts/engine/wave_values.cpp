/*
 * Turns wave detail values into concrete ones for the wave and pass held in Progress. The table
 * overload of evaluate calls the single-value one per key, which returns plain values, calls
 * functions and sends modifiers to modified. That helper picks the arithmetic by modifier type and
 * follows a named reference back into the same path. Nothing is cached or stored, so each call
 * reads Progress afresh.
 */
#include "scripts/engine/wave_values.h"

#include <algorithm>
#include <stdexcept>

#include "scripts/utils/number.h"

namespace engine::WaveValues {

namespace {

int waveNumberFor(const Progress& progress, const std::string& key) {
    if (!progress.waveNumber) throw std::logic_error("The wave needs a waveNumber to work out [" + key + "].");
    return *progress.waveNumber;
}

double linearIncrementer(const PropertyModifier& m, const std::string& key, const Progress& progress) {
    if (!m.baseValue) throw std::logic_error("Linear incrementer must have a baseValue.");
    if (!m.perItteration && !m.perWave) throw std::logic_error("Linear incrementer must have a perItteration or perWave value.");
    // Pass and wave both count from 1, so the first of each adds nothing. With baseValue 10,
    // perItteration 2 and perWave 5, pass 3 of wave 2 gives 10 + 4 + 5 = 19, and a max of 15 cuts
    // that to 15.
    double value = *m.baseValue + (progress.waveItteration - 1) * m.perItteration.value_or(0);
    if (m.perWave) value += (waveNumberFor(progress, key) - 1) * *m.perWave;
    if (m.min) value = std::max(value, *m.min);
    if (m.max) value = std::min(value, *m.max);  // max wins over a min above it
    return value;
}

double modRange(const PropertyModifier& m, const std::string& key, const Progress& progress) {
    if (!m.max) throw std::logic_error("Mod range modifier must have max value.");
    const double min = m.min.value_or(1);
    const double span = *m.max - min + 1;
    // Written as a negation so that a NaN span is refused too.
    if (!(span > 0)) throw std::logic_error("Mod range modifier must have max value not below its min.");
    // With neither flag given the pass counts; an explicit byItteration of false selects the wave
    // number instead.
    const bool byPass = m.byItteration.value_or(false) || (!m.byWave && !m.byItteration);
    const double n = byPass ? progress.waveItteration : waveNumberFor(progress, key);
    // Both ends are included: min 1 and max 3 span 3, so passes 1, 2, 3 give 2, 3, 1.
    return utils::Number::floorMod(n, span) + min;
}

utils::Value modified(const PropertyModifier& m, const std::string& key, const Progress& progress, bool named) {
    switch (m.type) {
        case PropertyModifierType::LINEAR_INCREMENTER: return linearIncrementer(m, key, progress);
        case PropertyModifierType::MOD_RANGE: return modRange(m, key, progress);
        case PropertyModifierType::NAMED_REFERENCE: break;
    }
    // One step of reference is the limit, which keeps two names pointing at each other from
    // recursing forever.
    if (named) throw std::logic_error("The named modifier [" + m.name + "] cannot be a reference itself.");
    const auto* table = progress.namedModifiers;
    if (!table || !table->contains(m.name))
        throw std::logic_error("The modifier of [" + key + "] names [" + m.name + "], which is not among the wave's namedModifiers.");
    const WaveValue& target = table->at(m.name);
    if (const auto* modifier = std::get_if<PropertyModifier>(&target)) return modified(*modifier, key, progress, true);
    return evaluate(target, key, progress);
}

}  // namespace

utils::Value evaluate(const WaveValue& value, const std::string& key, const Progress& progress) {
    if (const auto* plain = std::get_if<utils::Value>(&value)) return *plain;
    if (const auto* modifier = std::get_if<PropertyModifier>(&value)) return modified(*modifier, key, progress, false);
    const auto& function = std::get<WaveFunction>(value);
    if (!function) throw std::logic_error("The function of [" + key + "] is empty.");
    return function(progress.waveNumber, progress.waveItteration, key);
}

utils::Value evaluate(const WaveDetails& details, const Progress& progress) {
    utils::Value table = utils::Value::object();
    for (const auto& [key, value] : details) table[key] = evaluate(value, key, progress);
    return table;
}

}  // namespace engine::WaveValues
