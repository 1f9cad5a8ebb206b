#pragma once
// Cut-scene actions as documents store them (a world's ending actions in the world list): plain
// data, numbers for the action and transition types, easing functions by name ("outExpo",
// "linear", ...). Functions exist only in actions a level builds in code.
//
// Reading is strict: a missing required field, a value of the wrong kind, a type outside its
// table, a field the action's kind does not have, all stop the read with a CutSceneFormatError
// that names the document and the field ("r/worlds/worlds.json: [0].endingActions[1].image.width
// must be a number").
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/json/json.h"
#include "scripts/engine/cut_scene.h"

namespace engine {

class CutSceneFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `list` stands at `field` of `document` (the field is "" for a whole document).
std::vector<CutSceneAction> readCutSceneActions(const platform::Json& list, std::string_view document, std::string_view field);

}  // namespace engine
