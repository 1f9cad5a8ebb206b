#pragma once
// A particle emitter made from a parameter file: a JSON record (a file ending in ".json", read
// from `directory`), or else a Particle Designer description read from the file's name plus
// ".pex" in the resource folder, with the texture of the name plus ".png". It emits from the
// moment it is made; callers hide it, fade it or remove it.
#include <string>

#include "platform/files/files.h"
#include "platform/json/json.h"
#include "scripts/components/component_api.h"

namespace components {

struct EmitterParams : ComponentParams {
    std::optional<std::string> file;               // required
    std::optional<platform::Folder> directory;     // of a JSON file; the resource folder when unset
};

class Emitter : public ComponentAPI {
public:
    // A JSON file that is missing or not a valid parameter record is logged and gives an emitter
    // that emits nothing; a missing .pex file stops construction (std::runtime_error).
    static std::shared_ptr<Emitter> create(EmitterParams& params);
    static std::shared_ptr<Emitter> create(EmitterParams&& params) { return create(params); }

private:
    Emitter() = default;
    friend class ComponentAPI;
};

// The parameter record of a .pex text; `file` is the name the texture is found by.
platform::Json convertPex(std::string_view pexText, const std::string& file);

}  // namespace components
