/*
 * Turns an SDL key code into the name that key listeners see. Escape, letters, digits and function
 * keys are worked out from the code itself, and the remaining keys go through a lookup table. A
 * key in neither group yields an empty name, which SdlInput::key takes as a sign to dispatch
 * nothing.
 */
#include "platform/input/keyboard_names.h"

#include <string_view>

namespace platform {
namespace {

// The returned views point at string literals, so they stay valid after the call; an unlisted key
// gives an empty view.
std::string_view namedKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_SPACE: return "space";
        case SDLK_RETURN: return "enter";
        // In the simulator the back key is also named "deleteBack" (see backKeyNameFor), so there
        // Backspace and Escape both count as the back key.
        case SDLK_BACKSPACE: return "deleteBack";
        case SDLK_DELETE: return "deleteForward";
        case SDLK_TAB: return "tab";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_PAGEUP: return "pageUp";
        case SDLK_PAGEDOWN: return "pageDown";
        case SDLK_HOME: return "home";
        case SDLK_END: return "end";
        case SDLK_INSERT: return "insert";
        case SDLK_LCTRL: return "leftCtrl";
        case SDLK_RCTRL: return "rightCtrl";
        case SDLK_LSHIFT: return "leftShift";
        case SDLK_RSHIFT: return "rightShift";
        case SDLK_LALT: return "leftAlt";
        case SDLK_RALT: return "rightAlt";
        case SDLK_LGUI: return "leftCommand";
        case SDLK_RGUI: return "rightCommand";
        case SDLK_CAPSLOCK: return "capsLock";
        case SDLK_MENU:
        case SDLK_APPLICATION: return "menu";
        // Must match the "back" that backKeyNameFor returns, since InputEvents::dispatchKey
        // compares names to decide whether to run the system back action.
        case SDLK_AC_BACK: return "back";
        // Keypad keys keep names of their own, so a listener can tell "numPad7" from the "7" of
        // the main row.
        case SDLK_KP_PLUS: return "numPad+";
        case SDLK_KP_MINUS: return "numPad-";
        case SDLK_KP_MULTIPLY: return "numPad*";
        case SDLK_KP_DIVIDE: return "numPad/";
        case SDLK_KP_PERIOD: return "numPad.";
        case SDLK_KP_EQUALS: return "numPad=";
        case SDLK_KP_ENTER: return "numPadEnter";
        case SDLK_KP_0: return "numPad0";
        case SDLK_KP_1: return "numPad1";
        case SDLK_KP_2: return "numPad2";
        case SDLK_KP_3: return "numPad3";
        case SDLK_KP_4: return "numPad4";
        case SDLK_KP_5: return "numPad5";
        case SDLK_KP_6: return "numPad6";
        case SDLK_KP_7: return "numPad7";
        case SDLK_KP_8: return "numPad8";
        case SDLK_KP_9: return "numPad9";
        case SDLK_MINUS: return "-";
        case SDLK_EQUALS: return "=";
        case SDLK_LEFTBRACKET: return "[";
        case SDLK_RIGHTBRACKET: return "]";
        case SDLK_BACKSLASH: return "\\";
        case SDLK_SEMICOLON: return ";";
        case SDLK_QUOTE: return "'";
        case SDLK_COMMA: return ",";
        case SDLK_PERIOD: return ".";
        case SDLK_SLASH: return "/";
        case SDLK_BACKQUOTE: return "`";
        default: return {};
    }
}

}  // namespace

std::string keyboardKeyName(SDL_Keycode key, const std::string& backKeyName) {
    if (key == SDLK_ESCAPE) return backKeyName;
    // Letters and digits: SDL's key codes are their lower-case characters.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return std::string(1, static_cast<char>(key));
    // SDL numbers F1 to F12 consecutively, so the offset from F1 gives the number: F5 is 4 past
    // F1, and 4 + 1 makes "f5".
    if (key >= SDLK_F1 && key <= SDLK_F12) return "f" + std::to_string(key - SDLK_F1 + 1);
    return std::string(namedKey(key));
}

}  // namespace platform
