/*
 * Drives a headless runtime on a clock that moves when a test moves it, and turns a test's calls
 * into SDL events for that runtime. A step advances the clock before it runs the frame, so the
 * frame already sees the new time. Lookup by name and the text dump both walk the display tree
 * recursively from the stage's root, going down into groups.
 */
#include "testing/harness/harness.h"

#include <SDL.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "platform/runtime/sdl_event_hook.h"

namespace harness {

using namespace platform;

namespace {

// Takes the options by value so that the content rule and the path can be moved out of them. The
// clock goes in as a pointer, so it must outlive the runtime built from the result.
RuntimeOptions runtimeOptions(HarnessOptions options, Clock& clock) {
    RuntimeOptions r;
    r.identity = options.identity ? *options.identity : *SystemInfo::profileNamed("desktop");
    r.contentArea = std::move(options.contentArea);
    r.clock = &clock;
    r.headless = true;
    r.resourceRoot = std::move(options.resourceRoot);
    return r;
}

// Tests an object before its children, so a group wins over a descendant with the same name. Null
// means the whole subtree has no match.
DisplayObject* findIn(DisplayObject& object, const std::string& name) {
    if (object.name == name) return &object;
    if (auto* group = dynamic_cast<Group*>(&object))
        for (const auto& child : group->children())
            if (DisplayObject* found = findIn(*child, name)) return found;
    return nullptr;
}

void describe(const DisplayObject& object, int depth, std::ostringstream& out) {
    out << std::string(depth * 2, ' ') << object.kind();
    if (!object.name.empty()) out << " \"" << object.name << '"';
    out << " at " << object.x() << ',' << object.y() << " size " << object.width() << 'x' << object.height();
    if (!object.isVisible()) out << " hidden";
    if (object.alpha() != 1.0) out << " alpha " << object.alpha();
    out << '\n';
    if (const auto* group = dynamic_cast<const Group*>(&object))
        for (const auto& child : group->children()) describe(*child, depth + 1, out);
}

}  // namespace

// clock_ is declared before runtime_ and so is built first: epochStart is read before options is
// moved from, and on destruction the runtime goes before the clock it points to.
Harness::Harness(HarnessOptions options)
    : clock_(options.epochStart), runtime_(std::make_unique<Runtime>(runtimeOptions(std::move(options), clock_))) {}

void Harness::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock_.advance(FRAME_MS);
        runtime_->step();
    }
}

void Harness::touch(TouchPhase phase, double x, double y, int id) { pushTouch(*runtime_, phase, x, y, id); }

void Harness::tap(double x, double y, int id) {
    touch(TouchPhase::began, x, y, id);
    touch(TouchPhase::ended, x, y, id);
}

void Harness::mouse(MouseAction action, double x, double y, MouseButton button) {
    pushMouse(*runtime_, action, x, y, button);
}

void Harness::key(const std::string& name, bool down, bool repeat) { pushKey(*runtime_, name, down, repeat); }

void Harness::pressKey(const std::string& name) {
    key(name, true);
    key(name, false);
}

VirtualController& Harness::addController(const std::string& name, int axes, int buttons) {
    controllers_.push_back(std::make_unique<VirtualController>(name, axes, buttons));
    return *controllers_.back();
}

void Harness::removeController(const VirtualController& controller) {
    // Matches by address, so controllers that share a name stay distinct. The caller's reference
    // dangles once its controller is erased.
    std::erase_if(controllers_, [&](const auto& c) { return c.get() == &controller; });
}

void Harness::resizeWindow(int width, int height) { SDL_SetWindowSize(runtimeWindow(*runtime_), width, height); }

DisplayObject* Harness::find(const std::string& name) const { return findIn(*runtime_->stage().root(), name); }

std::string Harness::describeDisplayList() const {
    std::ostringstream out;
    describe(*runtime_->stage().root(), 0, out);
    return out.str();
}

}  // namespace harness
