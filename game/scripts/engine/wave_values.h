#pragma once
// Works out the values of a wave's details for the running wave: plain values stay, functions
// are called, property modifiers give their value for the wave's number and pass.
#include <map>
#include <optional>
#include <string>

#include "scripts/engine/wave_definition.h"

namespace engine::WaveValues {

// Where the running wave stands, and the modifiers a NAMED_REFERENCE may point at.
struct Progress {
    std::optional<int> waveNumber;
    int waveItteration = 1;
    const std::map<std::string, WaveValue>* namedModifiers = nullptr;
};

// std::logic_error for a modifier that lacks what its kind needs ("Linear incrementer must have a
// baseValue.", "Linear incrementer must have a perItteration or perWave value.", "Mod range
// modifier must have max value."), a reference to a name the wave does not have, and a wave
// number that a modifier needs and the wave lacks.
utils::Value evaluate(const WaveValue& value, const std::string& key, const Progress& progress);

// Every key of the table worked out, as an object.
utils::Value evaluate(const WaveDetails& details, const Progress& progress);

}  // namespace engine::WaveValues
