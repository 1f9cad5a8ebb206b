/*
 * Turns a parameter file into a JSON record, the record into platform emitter parameters, and
 * those into a particle emitter. Files ending in ".json" are read as they are; other names go
 * through convertPex, which flattens XML elements and their attributes into single keys. Both
 * routes meet in Emitter::create. Trouble with a JSON file is logged and yields an empty record,
 * whereas a missing .pex file throws before an emitter exists.
 */
#include "scripts/components/emitter.h"

#include <cctype>
#include <cstdlib>
#include <regex>
#include <stdexcept>

#include "platform/emitter/particle_emitter.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/utils/log.h"
#include "scripts/utils/random.h"

namespace components {

namespace {

bool endsWith(const std::string& text, std::string_view end) {
    return text.size() >= end.size() && std::string_view(text).substr(text.size() - end.size()) == end;
}

std::optional<double> numberOf(const std::string& text) {
    // strtod reads nothing from an empty text and leaves its end pointer at the start, which would
    // pass the check below as a valid 0.
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text has to be a number: "1.5" gives 1.5, while "12px" stops at "p" and gives
    // nothing.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

// Words are runs of letters, digits, "." and "-"; everything else separates them.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            // The move leaves the string in an unspecified state, so it is cleared before the next
            // word is collected.
            word.clear();
        }
    }
    // A word that runs to the end of the text has no separator after it to push it.
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

// Joins element and attribute into one key: "speed" with "value" stays "speed", "gravity" with "x"
// becomes "gravityx", and "startColor" with "red" becomes "startColorRed". The attribute must not
// be empty, which wordsOf ensures by never returning an empty word.
std::string keyFor(const std::string& element, const std::string& attribute) {
    if (attribute == "value") return element;
    if (attribute == "x" || attribute == "y") return element + attribute;
    std::string capitalised = attribute;
    capitalised[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capitalised[0])));
    return element + capitalised;
}

platform::Json readJsonParams(const std::string& file, platform::Folder folder) {
    auto text = services::files().read(folder, file);
    if (!text) {
        utils::log.warn("Emitter parameters cannot be read:", text.error());
        return platform::Json::object();
    }
    auto decoded = platform::decodeJson(*text);
    if (!decoded) {
        utils::log.warn("Emitter parameters in " + file + " are not valid JSON:", decoded.error());
        return platform::Json::object();
    }
    return std::move(decoded).value();
}

platform::Json readPexParams(const std::string& file) {
    const std::string pex = file + ".pex";
    auto text = services::files().read(platform::Folder::resources, pex);
    if (!text) throw std::runtime_error(pex + " not found");
    return convertPex(*text, file);
}

}  // namespace

platform::Json convertPex(std::string_view pexText, const std::string& file) {
    platform::Json params = platform::Json::object();
    // The groups are the closing slash, the element name, the attribute text and the slash of a
    // self-closing tag. The attribute text is matched lazily so that this last slash stays out of
    // it.
    static const std::regex tag("<(/?)([A-Za-z0-9:]+)([^>]*?)(/?)>");
    const std::string text(pexText);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        const std::string element = m[2];
        // Closing tags carry no attributes, and the root element is only a wrapper.
        if (m[1].length() > 0 || element == "particleEmitterConfig") continue;
        utils::log.debug(element);
        const std::vector<std::string> words = wordsOf(m[3]);
        // Words alternate between attribute name and value, so x="160" y="-3" becomes x, 160, y,
        // -3 and is read in two steps. The bound i + 1 leaves out a last name that has no value.
        for (std::size_t i = 0; i + 1 < words.size(); i += 2) {
            const std::string& attribute = words[i];
            const std::string& value = words[i + 1];
            utils::log.debug(attribute, value);
            // The texture element is handled apart because its name is kept as text, while other
            // elements store only values that parse as numbers.
            if (element == "texture") {
                if (attribute == "name") params["textureName"] = value;
                continue;
            }
            if (attribute == "data") continue;
            if (auto number = numberOf(value)) params[keyFor(element, attribute)] = *number;
        }
    }
    if (params.contains("particleLifeSpan")) {
        // A lifespan of 0 is raised to 1 before it is copied, so both spellings of the key hold
        // the same value.
        if (params["particleLifeSpan"] == 0) params["particleLifeSpan"] = 1;
        params["particleLifespan"] = params["particleLifeSpan"];
    }
    // Set after the loop, from the file name alone: "fx/smoke" gives "fx/smoke.png", whatever the
    // texture element says.
    params["textureFileName"] = file + ".png";
    return params;
}

std::shared_ptr<Emitter> Emitter::create(EmitterParams& params) {
    require(params.file.has_value(), "An emitter needs a file.");
    const std::string& file = *params.file;
    const platform::Json record = endsWith(file, ".json")
                                      ? readJsonParams(file, params.directory.value_or(platform::Folder::resources))
                                      : readPexParams(file);
    auto emitterParams = platform::emitterParamsFromJson(record);
    if (!emitterParams) utils::log.warn("Emitter parameters of " + file + " refused:", emitterParams.error());
    auto emitter = make<Emitter>();
    // Refused parameters are replaced by default ones, so the caller still gets an emitter. The
    // function passed along supplies its random fractions from the shared generator.
    emitter->display.primaryObject = std::make_shared<platform::ParticleEmitter>(
        emitterParams ? *emitterParams : platform::EmitterParams{}, [] { return utils::sharedRandom().fraction(); });
    initialize(*emitter, params);
    return emitter;
}

}  // namespace components
