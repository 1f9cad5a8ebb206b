/*
 * Reads a script of input events, one JSON object per line, and replays it frame by frame as
 * touches, keys, mouse actions and virtual game controllers. Each line is parsed and checked on
 * its own, then the pad events are checked together in frame order, so mistakes in a script
 * surface while it is loaded, with a line number. During replay the caller pushes one frame at a
 * time. Connected pads are kept between calls, which is why frames have to be pushed in ascending
 * order, each one once.
 */
#include "platform/runtime/input_script.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/runtime/synthetic_events.h"

namespace platform {

namespace {

using nlohmann::json;

// The place an error message points to. It only refers to the script's name, so it must not
// outlive that string.
struct Where {
    const std::string& name;
    int line;
};

// Being noreturn, it can end an if-else chain in the parsers: code after the chain runs only when
// one of the valid names matched.
[[noreturn]] void bad(const Where& where, const std::string& why) {
    const std::string script = where.name.empty() ? "input script" : "input script " + where.name;
    throw std::invalid_argument(script + " line " + std::to_string(where.line) + ": " + why);
}

// A missing field and one of the wrong type give the same error. Whole numbers and fractions are
// both accepted.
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
    // Keys go by SDL's own key names. An unknown one is refused here, while the line number is
    // still at hand, rather than during replay.
    if (SDL_GetKeyFromName(key.key.c_str()) == SDLK_UNKNOWN) bad(where, "no such key \"" + key.key + "\"");
    key.down = phase == "down";
    auto repeat = event.find("repeat");
    // Optional: a missing "repeat", or one that is not a boolean, counts as false.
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
    // The button is read for every phase, moves included, and is the left one when the line names
    // none.
    const std::string button = event.contains("button") ? text(event, "button", where) : "left";
    if (button == "left") mouse.button = MouseButton::left;
    else if (button == "middle") mouse.button = MouseButton::middle;
    else if (button == "right") mouse.button = MouseButton::right;
    else bad(where, "mouse button \"" + button + "\" is not left, middle or right");
    return mouse;
}

// The name SDL gives the standard pad, for a pad the script does not name.
constexpr const char* DEFAULT_PAD_NAME = "Xbox 360 Controller";
// Shown in error messages only. The list ends at dpright because parsePadButton accepts no button
// after that one, so the two have to change together.
constexpr const char* PAD_BUTTONS =
    "a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder, rightshoulder, dpup, dpdown, dpleft, dpright";
constexpr const char* PAD_AXES = "leftx, lefty, rightx, righty, lefttrigger, righttrigger";

// Triggers run from 0 to 1 in a script and sticks from -1 to 1, so both the range check and the
// replay ask this.
bool isTrigger(int axis) { return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT; }

// SDL's own mapping of the pad: SDL maps a virtual pad by its name as it would the real model
// (an "Xbox 360 Controller" has its back and start buttons in its own places and its d-pad on a
// hat), and the script names buttons and axes as SDL's game-controller layer does.
struct PadMapping {
    // Stays null when no device matches the pad or SDL cannot open it; the lookups below then work
    // with an empty binding.
    SDL_GameController* controller = nullptr;
    explicit PadMapping(const VirtualController& pad) {
        // SDL opens a controller by device index, which shifts as devices come and go, so the pad
        // is searched for by its instance id, which does not.
        for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == pad.instanceId()) controller = SDL_GameControllerOpen(i);
    }
    // SDL counts how often a controller is opened, so each successful opening is paired with one
    // close.
    ~PadMapping() {
        if (controller) SDL_GameControllerClose(controller);
    }
    // A copy would close the same opening twice.
    PadMapping(const PadMapping&) = delete;
    PadMapping& operator=(const PadMapping&) = delete;
    int axis(int controllerAxis) const {
        const SDL_GameControllerButtonBind bind =
            controller ? SDL_GameControllerGetBindForAxis(controller, static_cast<SDL_GameControllerAxis>(controllerAxis))
                       : SDL_GameControllerButtonBind{};
        // An empty binding has the type "none", so a pad that could not be opened and an axis the
        // pad lacks both end here.
        if (bind.bindType != SDL_CONTROLLER_BINDTYPE_AXIS) throw std::logic_error("input script: the pad has no such axis");
        return bind.value.axis;
    }
    // Returns the whole binding instead of a number, because a button may sit on a plain button or
    // on a hat, and playPad drives the two differently.
    SDL_GameControllerButtonBind button(int controllerButton) const {
        return controller ? SDL_GameControllerGetBindForButton(controller, static_cast<SDL_GameControllerButton>(controllerButton))
                          : SDL_GameControllerButtonBind{};
    }
};

int padId(const json& event, const Where& where) {
    if (!event.contains("id")) return 1;
    // Read as a double so that 2.5 is refused rather than cut to 2; the upper bound also keeps the
    // conversion to int in range.
    const double id = number(event, "id", where);
    if (id < 1 || id != std::floor(id) || id > 1000) bad(where, "a pad's \"id\" must be a whole number from 1 to 1000");
    return static_cast<int>(id);
}

ScriptedPad parsePad(const json& event, const Where& where) {
    ScriptedPad pad{};
    pad.id = padId(event, where);
    const std::string phase = text(event, "phase", where);
    if (phase == "connected") {
        pad.action = ScriptedPad::Action::connected;
        pad.name = event.contains("name") ? text(event, "name", where) : DEFAULT_PAD_NAME;
        if (pad.name.empty()) bad(where, "a pad's \"name\" must not be empty");
    } else if (phase == "disconnected") {
        pad.action = ScriptedPad::Action::disconnected;
    } else {
        bad(where, "pad phase \"" + phase + "\" is not connected or disconnected");
    }
    return pad;
}

ScriptedPad parsePadButton(const json& event, const Where& where) {
    ScriptedPad pad{};
    pad.action = ScriptedPad::Action::button;
    pad.id = padId(event, where);
    pad.name = text(event, "button", where);
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(pad.name.c_str());
    // SDL knows further buttons, numbered after the d-pad's right one, and those are refused like
    // unknown names.
    if (button == SDL_CONTROLLER_BUTTON_INVALID || button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT)
        bad(where, "no such pad button \"" + pad.name + "\" (" + PAD_BUTTONS + ")");
    pad.control = button;
    const std::string phase = text(event, "phase", where);
    if (phase != "down" && phase != "up") bad(where, "pad button phase \"" + phase + "\" is not down or up");
    pad.down = phase == "down";
    return pad;
}

ScriptedPad parsePadAxis(const json& event, const Where& where) {
    ScriptedPad pad{};
    pad.action = ScriptedPad::Action::axis;
    pad.id = padId(event, where);
    pad.name = text(event, "axis", where);
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(pad.name.c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID) bad(where, "no such pad axis \"" + pad.name + "\" (" + PAD_AXES + ")");
    pad.control = axis;
    pad.value = number(event, "value", where);
    const double lowest = isTrigger(axis) ? 0 : -1;
    // "leftx" may be -0.5, while "lefttrigger" at -0.5 is refused.
    if (!(pad.value >= lowest && pad.value <= 1))
        bad(where, std::string(isTrigger(axis) ? "a trigger's" : "a stick's") + " \"value\" goes from " +
                       (isTrigger(axis) ? "0" : "-1") + " to 1");
    return pad;
}

ScriptedEvent parseLine(const std::string& source, const Where& where) {
    // Parsing without exceptions gives a discarded value for broken JSON, so the error can be
    // raised through bad with the script's name and line.
    const json record = json::parse(source, nullptr, false);
    if (record.is_discarded() || !record.is_object()) bad(where, "not a JSON object");
    auto frame = record.find("frame");
    // The type is tested before the value is read. A frame written as 2.0 is a floating-point
    // number to the JSON library and is refused.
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
    } else if (type == "pad" || type == "padButton" || type == "padAxis") {
        out.kind = ScriptedEvent::Kind::pad;
        // The three pad types share one event kind; the action stored in the pad tells them apart
        // at replay.
        out.pad = type == "pad" ? parsePad(*event, where) : type == "padButton" ? parsePadButton(*event, where) : parsePadAxis(*event, where);
    } else {
        bad(where, "event type \"" + type + "\" is not touch, key, mouse, pad, padButton or padAxis");
    }
    return out;
}

// Plays the script's pad events in frame order: each names a pad connected at that moment, and
// no button goes both down and up within one frame, which SDL would not see.
void checkPads(const std::vector<ScriptedEvent>& events, const std::vector<int>& lines, const std::string& name) {
    std::vector<std::size_t> order(events.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Only indices are sorted, so the events stay beside their line numbers. The sort is stable
    // because events of one frame are replayed in the order they were written, and the check has
    // to follow that same order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return events[a].frame < events[b].frame; });
    std::set<int> connected;
    std::map<std::pair<int, int>, bool> pressedThisFrame;  // (pad, button) to its last phase in the frame
    std::uint64_t frame = 0;
    for (const std::size_t i : order) {
        const ScriptedEvent& e = events[i];
        if (e.kind != ScriptedEvent::Kind::pad) continue;
        // Presses are compared within one frame only. Starting from 0 is harmless as frames count
        // from 1 and the map begins empty.
        if (e.frame != frame) pressedThisFrame.clear();
        frame = e.frame;
        const Where where{name, lines[i]};
        const ScriptedPad& pad = e.pad;
        const std::string which = "pad " + std::to_string(pad.id);
        switch (pad.action) {
            case ScriptedPad::Action::connected:
                if (!connected.insert(pad.id).second) bad(where, which + " is connected already");
                break;
            case ScriptedPad::Action::disconnected:
                if (!connected.erase(pad.id)) bad(where, which + " is not connected");
                break;
            case ScriptedPad::Action::button: {
                if (!connected.contains(pad.id)) bad(where, which + " is not connected");
                // Keeps the first phase seen for this pad and button. Down twice in frame 5
                // passes, down and then up in frame 5 is refused, and down in frame 5 with up in
                // frame 6 passes because the map was cleared between them.
                const auto [seen, first] = pressedThisFrame.try_emplace({pad.id, pad.control}, pad.down);
                if (!first && seen->second != pad.down)
                    bad(where, which + "'s button \"" + pad.name + "\" goes both down and up in frame " + std::to_string(frame) +
                                   ": SDL reads a pad once a frame and would not see it; give the second a later frame");
                break;
            }
            case ScriptedPad::Action::axis:
                if (!connected.contains(pad.id)) bad(where, which + " is not connected");
                break;
        }
    }
}

}  // namespace

InputScript::InputScript() = default;
InputScript::InputScript(InputScript&&) noexcept = default;
InputScript& InputScript::operator=(InputScript&&) noexcept = default;
InputScript::~InputScript() = default;

InputScript InputScript::parse(std::string_view text, const std::string& name) {
    InputScript script;
    std::istringstream in{std::string(text)};
    std::string source;
    std::vector<int> lines;
    // Blank lines are skipped but still counted, so the reported number matches the line in the
    // text.
    for (int line = 1; std::getline(in, source); ++line) {
        // The carriage return is in the set so that an empty line of a file with Windows line ends
        // counts as blank.
        if (source.find_first_not_of(" \t\r") == std::string::npos) continue;
        script.events_.push_back(parseLine(source, {name, line}));
        // Runs parallel to events_: entry i is the line that event i came from.
        lines.push_back(line);
    }
    // Has to wait until every line is read, since a later line may hold an earlier frame.
    checkPads(script.events_, lines, name);
    return script;
}

InputScript InputScript::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the input script \"" + path + "\"");
    std::ostringstream text;
    text << in.rdbuf();
    // The path serves as the script's name, so errors in a line also say which file it is in.
    return parse(text.str(), path);
}

// Goes through the whole list on each call, so the script's lines need not be sorted by frame; a
// frame without events does nothing.
void InputScript::pushFrame(Runtime& runtime, std::uint64_t frame) {
    for (const ScriptedEvent& e : events_) {
        if (e.frame != frame) continue;
        switch (e.kind) {
            case ScriptedEvent::Kind::touch: pushTouch(runtime, e.touch.phase, e.touch.x, e.touch.y, e.touch.id); break;
            case ScriptedEvent::Kind::key: pushKey(runtime, e.key.key, e.key.down, e.key.repeat); break;
            case ScriptedEvent::Kind::mouse: pushMouse(runtime, e.mouse.action, e.mouse.x, e.mouse.y, e.mouse.button); break;
            case ScriptedEvent::Kind::pad: playPad(e.pad); break;
        }
    }
}

void InputScript::playPad(const ScriptedPad& pad) {
    if (pad.action == ScriptedPad::Action::connected) {
        auto plugged = std::make_unique<VirtualController>(pad.name);
        // SDL reads a trigger over its axis' whole range: -1 is a trigger at rest.
        const PadMapping mapping(*plugged);
        // Left at 0, the middle of the range, a trigger would read as half pulled: (0 + 1) / 2 =
        // 0.5.
        plugged->setAxis(mapping.axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT), -1);
        plugged->setAxis(mapping.axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT), -1);
        // Stored only once both triggers are at rest, so a pad whose mapping lacks one of them
        // throws before it is kept. Moving the pointer leaves the pad itself in place.
        pads_[pad.id] = std::move(plugged);
        return;
    }
    const auto found = pads_.find(pad.id);
    // Frames pushed out of order: the script checked its pads in frame order.
    if (found == pads_.end()) throw std::logic_error("input script: pad " + std::to_string(pad.id) + " is not connected");
    switch (pad.action) {
        case ScriptedPad::Action::disconnected: pads_.erase(found); break;
        case ScriptedPad::Action::button: {
            // The temporary mapping is closed at the end of this statement; the binding is a plain
            // copy and stays usable.
            const SDL_GameControllerButtonBind bind = PadMapping(*found->second).button(pad.control);
            if (bind.bindType == SDL_CONTROLLER_BINDTYPE_BUTTON)
                found->second->setButton(bind.value.button, pad.down);
            else if (bind.bindType == SDL_CONTROLLER_BINDTYPE_HAT)
                found->second->setHatDirection(bind.value.hat.hat, bind.value.hat.hat_mask, pad.down);
            else
                throw std::logic_error("input script: the pad has no such button");
            break;
        }
        case ScriptedPad::Action::axis:
            // Stretches a trigger's 0 to 1 over the axis' whole range: 0.25 becomes 2 * 0.25 - 1 =
            // -0.5, and 1 stays 1. A stick's value already has that range.
            found->second->setAxis(PadMapping(*found->second).axis(pad.control), isTrigger(pad.control) ? 2 * pad.value - 1 : pad.value);
            break;
        // Dealt with before the lookup above; listed so that the switch names every action.
        case ScriptedPad::Action::connected: break;
    }
}

}  // namespace platform
