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

struct Where {
    const std::string& name;
    int line;
};

[[noreturn]] void bad(const Where& where, const std::string& why) {
    const std::string script = where.name.empty() ? "input script" : "input script " + where.name;
    throw std::invalid_argument(script + " line " + std::to_string(where.line) + ": " + why);
}

double number(const json& event, const char* field, const Where& where) {
    auto it = event.find(field);
    if (it == event.end() || !it->is_number()) bad(where, std::string("\"") + field + "\" must be a number");
    return it->get<double>();
}

std::string text(const json& event, const char* field, const Where& where) {
    auto it = event.find(field);
    if (it == event.end() || !it->is_string()) bad(where, std::string("\"") + field + "\" must be a text");
    return it->get<std::string>();
}

ScriptedTouch parseTouch(const json& event, const Where& where) {
    ScriptedTouch touch{};
    const std::string phase = text(event, "phase", where);
    if (phase == "began") touch.phase = TouchPhase::began;
    else if (phase == "moved") touch.phase = TouchPhase::moved;
    else if (phase == "ended") touch.phase = TouchPhase::ended;
    else if (phase == "cancelled") touch.phase = TouchPhase::cancelled;
    else bad(where, "touch phase \"" + phase + "\" is not began, moved, ended or cancelled");
    touch.x = number(event, "x", where);
    touch.y = number(event, "y", where);
    touch.id = event.contains("id") ? static_cast<int>(number(event, "id", where)) : 1;
    return touch;
}

ScriptedKey parseKey(const json& event, const Where& where) {
    ScriptedKey key{};
    const std::string phase = text(event, "phase", where);
    if (phase != "down" && phase != "up") bad(where, "key phase \"" + phase + "\" is not down or up");
    key.key = text(event, "key", where);
    if (SDL_GetKeyFromName(key.key.c_str()) == SDLK_UNKNOWN) bad(where, "no such key \"" + key.key + "\"");
    key.down = phase == "down";
    auto repeat = event.find("repeat");
    key.repeat = repeat != event.end() && repeat->is_boolean() && repeat->get<bool>();
    return key;
}

ScriptedMouse parseMouse(const json& event, const Where& where) {
    ScriptedMouse mouse{};
    const std::string phase = text(event, "phase", where);
    if (phase == "moved") mouse.action = MouseAction::moved;
    else if (phase == "down") mouse.action = MouseAction::down;
    else if (phase == "up") mouse.action = MouseAction::up;
    else bad(where, "mouse phase \"" + phase + "\" is not moved, down or up");
    mouse.x = number(event, "x", where);
    mouse.y = number(event, "y", where);
    const std::string button = event.contains("button") ? text(event, "button", where) : "left";
    if (button == "left") mouse.button = MouseButton::left;
    else if (button == "middle") mouse.button = MouseButton::middle;
    else if (button == "right") mouse.button = MouseButton::right;
    else bad(where, "mouse button \"" + button + "\" is not left, middle or right");
    return mouse;
}

ScriptedEvent parseLine(const std::string& source, const Where& where) {
    const json record = json::parse(source, nullptr, false);
    if (record.is_discarded() || !record.is_object()) bad(where, "not a JSON object");
    auto frame = record.find("frame");
    if (frame == record.end() || !frame->is_number_integer() || frame->get<std::int64_t>() < 1)
        bad(where, "\"frame\" must be a whole number from 1");
    auto event = record.find("event");
    if (event == record.end() || !event->is_object()) bad(where, "\"event\" must be an object");

    ScriptedEvent out{};
    out.frame = frame->get<std::uint64_t>();
    const std::string type = text(*event, "type", where);
    if (type == "touch") {
        out.kind = ScriptedEvent::Kind::touch;
        out.touch = parseTouch(*event, where);
    } else if (type == "key") {
        out.kind = ScriptedEvent::Kind::key;
        out.key = parseKey(*event, where);
    } else if (type == "mouse") {
        out.kind = ScriptedEvent::Kind::mouse;
        out.mouse = parseMouse(*event, where);
    } else {
        bad(where, "event type \"" + type + "\" is not touch, key or mouse");
    }
    return out;
}

}  // namespace

InputScript InputScript::parse(std::string_view text, const std::string& name) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string source;
    for (int line = 1; std::getline(in, source); ++line) {
        if (source.find_first_not_of(" \t\r") == std::string::npos) continue;
        script.events_.push_back(parseLine(source, {name, line}));
    }
    return script;
}

InputScript InputScript::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the input script \"" + path + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), path);
}

void InputScript::pushFrame(Runtime& runtime, std::uint64_t frame) const {
    for (const ScriptedEvent& e : events_) {
        if (e.frame != frame) continue;
        switch (e.kind) {
            case ScriptedEvent::Kind::touch: pushTouch(runtime, e.touch.phase, e.touch.x, e.touch.y, e.touch.id); break;
            case ScriptedEvent::Kind::key: pushKey(runtime, e.key.key, e.key.down, e.key.repeat); break;
            case ScriptedEvent::Kind::mouse: pushMouse(runtime, e.mouse.action, e.mouse.x, e.mouse.y, e.mouse.button); break;
        }
    }
}

}  // namespace platform
