#include "platform/runtime/input_script.h"

#include <SDL.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/runtime/synthetic_events.h"

namespace platform {

namespace {

using nlohmann::json;

[[noreturn]] void bad(int line, const std::string& why) {
    throw std::invalid_argument("input script line " + std::to_string(line) + ": " + why);
}

double number(const json& event, const char* field, int line) {
    auto it = event.find(field);
    if (it == event.end() || !it->is_number()) bad(line, std::string("\"") + field + "\" must be a number");
    return it->get<double>();
}

std::string text(const json& event, const char* field, int line) {
    auto it = event.find(field);
    if (it == event.end() || !it->is_string()) bad(line, std::string("\"") + field + "\" must be a text");
    return it->get<std::string>();
}

ScriptedEvent parseLine(const std::string& source, int line) {
    const json record = json::parse(source, nullptr, false);
    if (record.is_discarded() || !record.is_object()) bad(line, "not a JSON object");
    auto frame = record.find("frame");
    if (frame == record.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 1)
        bad(line, "\"frame\" must be a whole number from 1");
    auto event = record.find("event");
    if (event == record.end() || !event->is_object()) bad(line, "\"event\" must be an object");

    ScriptedEvent out{frame->get<std::uint64_t>(), false, {}, {}};
    const std::string type = text(*event, "type", line);
    const std::string phase = text(*event, "phase", line);
    if (type == "touch") {
        out.isTouch = true;
        if (phase == "began") out.touch.phase = TouchPhase::began;
        else if (phase == "moved") out.touch.phase = TouchPhase::moved;
        else if (phase == "ended") out.touch.phase = TouchPhase::ended;
        else if (phase == "cancelled") out.touch.phase = TouchPhase::cancelled;
        else bad(line, "touch phase \"" + phase + "\" is not began, moved, ended or cancelled");
        out.touch.x = number(*event, "x", line);
        out.touch.y = number(*event, "y", line);
        out.touch.id = event->contains("id") ? static_cast<int>(number(*event, "id", line)) : 1;
    } else if (type == "key") {
        if (phase != "down" && phase != "up") bad(line, "key phase \"" + phase + "\" is not down or up");
        out.key.key = text(*event, "key", line);
        if (SDL_GetKeyFromName(out.key.key.c_str()) == SDLK_UNKNOWN) bad(line, "no such key \"" + out.key.key + "\"");
        out.key.down = phase == "down";
        auto repeat = event->find("repeat");
        out.key.repeat = repeat != event->end() && repeat->is_boolean() && repeat->get<bool>();
    } else {
        bad(line, "event type \"" + type + "\" is not touch or key");
    }
    return out;
}

}  // namespace

InputScript InputScript::parse(std::string_view text) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string source;
    for (int line = 1; std::getline(in, source); ++line) {
        if (source.find_first_not_of(" \t\r") == std::string::npos) continue;
        script.events_.push_back(parseLine(source, line));
    }
    return script;
}

InputScript InputScript::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the input script \"" + path + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

void InputScript::pushFrame(Runtime& runtime, std::uint64_t frame) const {
    for (const ScriptedEvent& e : events_) {
        if (e.frame != frame) continue;
        if (e.isTouch) pushTouch(runtime, e.touch.phase, e.touch.x, e.touch.y, e.touch.id);
        else pushKey(runtime, e.key.key, e.key.down, e.key.repeat);
    }
}

}  // namespace platform
