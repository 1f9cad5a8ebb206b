/*
 * Sorts SDL events by type and turns them into keys, touches and controller events on the owning
 * InputSystem. It tracks whether the mouse button is down and which touch id each finger holds, so
 * movements and releases with no matching press are dropped. Window positions and finger fractions
 * are both scaled to drawable pixels before they are passed on. This state is updated before
 * listeners are called, because a listener may cancel touches and so come back into this class.
 */
#include "platform/input/sdl_input.h"

#include <algorithm>

#include "platform/input/input_system.h"
#include "platform/input/keyboard_names.h"

namespace platform {

bool handleSdlEvent(InputSystem& input, const SDL_Event& event) { return input.sdl().handle(event); }

bool SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return key(event.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return mouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return finger(event.tfinger);
        case SDL_WINDOWEVENT:
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            // Delivers a "cancelled" for each active touch, then calls back into forgetTouches, so
            // a release arriving after the focus returns is ignored.
            input_.cancelTouches();
            return true;
        default: return controllers_.handle(event, input_.events());
    }
}

void SdlInput::forgetTouches() {
    mouseDown_ = false;
    fingers_.clear();
}

bool SdlInput::key(const SDL_KeyboardEvent& event) {
    if (event.repeat) return true;  // a held key is one press
    InputEvents& events = input_.events();
    std::string name = keyboardKeyName(event.keysym.sym, events.backKeyName());
    if (name.empty()) return true;
    events.dispatchKey({std::move(name), event.type == SDL_KEYDOWN ? KeyPhase::down : KeyPhase::up, "Keyboard"});
    return true;
}

bool SdlInput::mouse(const SDL_Event& event) {
    // Touch screens also send mouse events; their fingers already arrive as touches.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
        if (mouseDown_) mouseTouch(TouchPhase::moved, event.motion.windowID, event.motion.x, event.motion.y);
        return true;
    }
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return true;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        if (mouseDown_) return true;
        // Set before delivery: if a listener cancels all touches, forgetTouches clears the flag,
        // and setting it afterwards would leave the mouse held.
        mouseDown_ = true;
        mouseTouch(TouchPhase::began, b.windowID, b.x, b.y);
    } else if (mouseDown_) {
        mouseDown_ = false;
        mouseTouch(TouchPhase::ended, b.windowID, b.x, b.y);
    }
    return true;
}

void SdlInput::mouseTouch(TouchPhase phase, Uint32 windowId, int x, int y) {
    double scaleX = 1.0, scaleY = 1.0;
    // With window id 0 or an unknown window the scale stays 1, so the position is taken as pixels
    // already.
    if (SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window, &w, &h);
        const Viewport& v = input_.viewport();
        if (w > 0 && h > 0) {
            // A window 800 units wide with 1600 pixels gives a scale of 2, so x = 100 becomes
            // pixel 200.
            scaleX = static_cast<double>(v.pixelWidth) / w;
            scaleY = static_cast<double>(v.pixelHeight) / h;
        }
    }
    input_.touchAtPixel(phase, MOUSE_TOUCH_ID, x * scaleX, y * scaleY);
}

void SdlInput::cancelTouch(SDL_FingerID finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) {
        // Copied out first, since erasing the entry invalidates the iterator.
        const int id = it->second;
        fingers_.erase(it);
        input_.cancelTouch(id);
    } else if (finger == MOUSE_TOUCH_ID && mouseDown_) {
        mouseDown_ = false;
        input_.cancelTouch(MOUSE_TOUCH_ID);
    }
}

bool SdlInput::finger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse, already a touch
    const Viewport& v = input_.viewport();
    // SDL reports finger positions as fractions of the window: 0.5 across 1600 pixels is pixel
    // 800.
    const double px = event.x * v.pixelWidth, py = event.y * v.pixelHeight;
    if (event.type == SDL_FINGERDOWN) {
        if (fingers_.contains(event.fingerId)) return true;
        const int id = freeFingerTouchId();
        fingers_[event.fingerId] = id;
        input_.touchAtPixel(TouchPhase::began, id, px, py);
        return true;
    }
    auto it = fingers_.find(event.fingerId);
    // Reached by fingers whose touch was cancelled while they were still down; they stay silent
    // until they are pressed again.
    if (it == fingers_.end()) return true;
    const int id = it->second;
    if (event.type == SDL_FINGERUP) fingers_.erase(it);
    input_.touchAtPixel(event.type == SDL_FINGERUP ? TouchPhase::ended : TouchPhase::moved, id, px, py);
    return true;
}

// Counts up from 2 until no finger holds the id: with 2 and 4 taken, the result is 3. The lambda
// captures id by reference, so each check sees the raised value.
int SdlInput::freeFingerTouchId() const {
    int id = MOUSE_TOUCH_ID + 1;
    auto holds = [&id](const auto& entry) { return entry.second == id; };
    while (std::any_of(fingers_.begin(), fingers_.end(), holds)) ++id;
    return id;
}

}  // namespace platform
