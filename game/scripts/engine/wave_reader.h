#pragma once
// Reads survival waves from JSON: a list of wave definitions as WaveDefinition writes them, with
// the same field names ("waveItteration", "perItteration" and "byItteration" spelt as the game
// spells them). Action, modifier and order types are their names ("SPAWN", "LINEAR_INCREMENTER",
// "ATTACK") or their numbers. A detail whose value is an object with a modifier `type` is a
// PropertyModifier; every other value is used as it stands. Functions, the level and the
// callbacks are the caller's to add. Any mistake stops the read with a WaveFormatError naming the
// file and the field, e.g. "r/survival/1/waves.json: [2].actions[0].spawningDetails.count: ...".
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "scripts/engine/wave_definition.h"

namespace engine {

class WaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `label` names the file in every message.
std::vector<WaveDefinition> readWaveDefinitions(const platform::Json& document, const std::string& label);

// The resource file at `path`; a missing or undecodable file throws the resource reader's
// std::runtime_error, a mistake in it a WaveFormatError.
std::vector<WaveDefinition> loadWaveDefinitions(std::string_view path);

}  // namespace engine
