/*
 * Runs the game loop over SDL: Impl opens the window, holds the loop's state and does the work,
 * while Runtime's methods mostly forward to it. run() paces the frames, and a frame pumps SDL
 * events, then gives one shared loop time to listeners, timers, transitions and sprites before
 * drawing. Suspension stops that time, and a frame then pumps events alone until one of them
 * resumes the loop. Orientation changes and posted callbacks wait in queues that are emptied at
 * fixed points of a frame. Exceptions from callbacks meet in reportError(), which may request the
 * quit that ends run().
 */
#include "platform/runtime/runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/display/renderer.h"
#include "platform/runtime/frame_pacer.h"
#include "platform/runtime/headless.h"
#include "platform/runtime/sdl_event_hook.h"

namespace platform {

namespace {

Runtime* currentRuntime = nullptr;

// Share of the desktop a new window may cover.
constexpr double WINDOW_FIT = 0.85;

// An empty variable counts as unset. SDL's base path ends in a separator, so /opt/game/bin/ gives
// /opt/game/bin/../res; when SDL has no path to give, the result is relative to the working
// directory.
std::string defaultResourceRoot() {
    if (const char* root = std::getenv("HOGS_RESOURCE_ROOT"); root && *root) return root;
    std::string base;
    if (char* path = SDL_GetBasePath()) {
        base = path;
        SDL_free(path);
    }
    return base + "../res";
}

}  // namespace

// Members are initialised in declaration order, whatever the constructor's list says: identity,
// headless and the clock pointers read options, and clock reads ownClock, so those must stay in
// this sequence.
struct Runtime::Impl {
    Runtime& self;
    RuntimeOptions options;
    SystemInfo identity;
    bool headless;
    // Made only when the options bring no clock. A caller's clock is merely pointed to, so it must
    // outlive the runtime.
    std::unique_ptr<RealClock> ownClock;
    Clock* clock;
    // Null unless the clock in use is a ManualClock; wait() picks between advancing and sleeping
    // by it.
    ManualClock* manualClock;

    // Declared before the renderer, which must go first.
    struct SdlSession {
        // Set once SDL_Init has succeeded. If the constructor throws after that, this member is
        // still destroyed and releases whatever had been opened by then, in the order SDL needs:
        // renderer, window, library.
        bool started = false;
        SDL_Window* window = nullptr;
        SDL_Renderer* renderer = nullptr;
        ~SdlSession() {
            if (renderer) SDL_DestroyRenderer(renderer);
            if (window) SDL_DestroyWindow(window);
            if (started) SDL_Quit();
        }
    } sdl;
    std::unique_ptr<Renderer> renderer;
    ContentSize content;
    Viewport viewport;
    Stage stage;
    DisplayResourcesPtr resources;

    Timers timers;
    Transitions transitions;
    Signal<const FrameEvent&> frameSignal;
    Signal<Orientation> orientationSignal;
    Signal<> suspendSignal, resumeSignal;
    Signal<const SDL_Event&> sdlSignal;
    std::vector<std::function<void()>> posted;
    std::vector<Orientation> pendingOrientations;
    UnhandledErrorHandler errorHandler;

    // A first setOrientation(landscapeRight) therefore emits nothing, since it changes nothing.
    Orientation orientation = Orientation::landscapeRight;
    bool suspended = false;
    bool drawFrames = true;
    // Both in clock milliseconds: when the current suspension began, and the length of all
    // finished ones together.
    double suspendedAt = 0.0, suspendedTotal = 0.0;
    std::uint64_t frames = 0;
    bool quitting = false;
    int status = 0;

    Impl(Runtime& owner, RuntimeOptions opts)
        : self(owner),
          options(std::move(opts)),
          identity(options.identity ? *options.identity : SystemInfo::fromEnvironment()),
          headless(options.headless ? *options.headless : headlessFromEnvironment()),
          ownClock(options.clock ? nullptr : std::make_unique<RealClock>()),
          clock(options.clock ? options.clock : ownClock.get()),
          manualClock(dynamic_cast<ManualClock*>(clock)) {
        if (identity.pixelWidth <= 0 || identity.pixelHeight <= 0)
            throw std::invalid_argument("device identity \"" + identity.profile + "\" has no screen size");
        if (options.resourceRoot.empty()) options.resourceRoot = defaultResourceRoot();
        const double shortSide = std::min(identity.pixelWidth, identity.pixelHeight);
        const double longSide = std::max(identity.pixelWidth, identity.pixelHeight);
        content = options.contentArea ? options.contentArea(shortSide, longSide) : ContentSize{shortSide, longSide};
        // Written as a negated test so that a NaN from the game's rule is refused too.
        if (!(content.width > 0 && content.height > 0))
            throw std::invalid_argument("the content area must have a positive size");
        startSdl(static_cast<int>(longSide), static_cast<int>(shortSide));

        // Makes a handler that forwards to reportError() under a fixed callback name. It keeps the
        // bare pointer, so name must be a string that outlives it, as the literals below do.
        auto sink = [this](const char* where) {
            return [this, where](std::exception_ptr e) { self.reportError(e, where); };
        };
        timers.setErrorSink(sink("timer listener"));
        transitions.setErrorSink(sink("transition onComplete"));
        // Delays of timers made before the first frame count from now.
        timers.update(loopTime());
        transitions.update(loopTime());
    }

    void startSdl(int landscapeWidth, int landscapeHeight) {
        // SDL chooses its drivers while starting, so this has to come before SDL_Init.
        if (headless) useHeadlessDrivers();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) != 0)
            throw std::runtime_error(std::string("SDL could not start: ") + SDL_GetError());
        sdl.started = true;
        // With no display to reach SDL falls back to a driver that shows nothing: a window there
        // would be an invisible game that runs for ever.
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!headless && (driver == "offscreen" || driver == "dummy"))
            throw std::runtime_error("no display could be opened (SDL could only start its \"" + std::string(driver) +
                                     "\" video driver); headless runs are for tools/playtest and the tests");
        int w = landscapeWidth, h = landscapeHeight;
        SDL_Rect usable;
        if (!headless && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            // Shrinks to fit but never enlarges, with one factor for both sides to keep the shape.
            // For a 2048x1536 device on a usable 1920x1080 desktop the limits are 1632/2048 =
            // 0.797 and 918/1536 = 0.598; the smaller wins and the window is 1224x918. Headless
            // runs skip this and keep the device's full size.
            const double fit = std::min({1.0, usable.w * WINDOW_FIT / w, usable.h * WINDOW_FIT / h});
            w = static_cast<int>(std::lround(w * fit));
            h = static_cast<int>(std::lround(h * fit));
        }
        sdl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_RESIZABLE);
        if (!sdl.window) fail("SDL could not open the window: ");
        if (!headless) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED);
        // Used by headless runs, and as the fallback when no accelerated renderer could be made.
        if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
        if (!sdl.renderer) fail("SDL could not make a renderer: ");
        SDL_SetRenderDrawBlendMode(sdl.renderer, SDL_BLENDMODE_BLEND);
        resources = DisplayResources::forRoot(options.resourceRoot);
        renderer = std::make_unique<Renderer>(sdl.renderer, resources);
        updateViewport();
    }

    [[noreturn]] static void fail(const char* what) { throw std::runtime_error(what + std::string(SDL_GetError())); }

    void updateViewport() {
        int pw = 0, ph = 0;
        // Asks for the renderer's output, not the window's size, because the two differ on
        // high-density displays. The floor of 1 below keeps the letterbox from being given a zero
        // size.
        SDL_GetRendererOutputSize(sdl.renderer, &pw, &ph);
        // Landscape: the long side of the content area runs across the window.
        viewport = Viewport::letterbox(content.height, content.width, std::max(pw, 1), std::max(ph, 1));
    }

    // Clock time less all time spent suspended. Suspended at 5000 and resumed at 8000, it stays at
    // 5000 throughout, since resume() adds 3000 to the total; at clock time 8100 it reads 5100.
    // Timers and transitions thus see no jump.
    double loopTime() const {
        return (suspended ? suspendedAt : clock->milliseconds()) - suspendedTotal;
    }

    template <typename Fn>
    void guarded(const char* where, Fn&& fn) {
        try {
            fn();
        } catch (...) {
            self.reportError(std::current_exception(), where);
        }
    }

    // Wraps a listener so that its exception is reported under its own name and does not reach the
    // signal, which can go on to the remaining listeners.
    template <typename... Args>
    auto guardedListener(const char* where, std::function<void(Args...)> listener) {
        return [this, where, listener = std::move(listener)](Args... args) {
            guarded(where, [&] { listener(args...); });
        };
    }

    void suspend() {
        // SDL may announce the same change more than once. Without this check a second call would
        // move suspendedAt forward, and the time in between would be counted as running.
        if (suspended) return;
        suspendedAt = clock->milliseconds();
        suspended = true;
        suspendSignal.emit();
    }
    void resume() {
        if (!suspended) return;
        // Must use suspendedAt before the flag is cleared and listeners run, so that a resume
        // listener already finds the loop's time continuing from where it stopped.
        suspendedTotal += clock->milliseconds() - suspendedAt;
        suspended = false;
        resumeSignal.emit();
    }

    void handle(const SDL_Event& event) {
        if (event.type == SDL_QUIT) {
            self.quit(0);
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: updateViewport(); break;
                case SDL_WINDOWEVENT_MINIMIZED: suspend(); break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                // A window also reports being shown when it was never minimised; resume() then
                // returns at once.
                case SDL_WINDOWEVENT_SHOWN: resume(); break;
                case SDL_WINDOWEVENT_CLOSE: self.quit(0); break;
                default: break;
            }
        } else if (event.type == SDL_APP_WILLENTERBACKGROUND) {
            suspend();
        } else if (event.type == SDL_APP_DIDENTERFOREGROUND) {
            resume();
        }
    }

    void pumpEvents() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Listeners get the event before the runtime acts on it, so during a size change they
            // still find the old viewport.
            sdlSignal.emit(event);
            handle(event);
        }
        // Takes the queue away first: a turn requested by an orientation listener waits for the
        // next pump and does not disturb this loop. Turns are applied one by one, so portrait then
        // landscapeRight, starting from landscapeRight, emits two changes.
        auto turns = std::exchange(pendingOrientations, {});
        for (Orientation o : turns) {
            if (o == orientation) continue;
            orientation = o;
            orientationSignal.emit(o);
        }
    }

    void runPosted() {
        // The swap leaves an empty queue for callbacks that post again, so a callback reposting
        // itself runs once a frame and cannot hold the loop here. Each is guarded separately, so
        // one failure does not drop the others.
        auto events = std::exchange(posted, {});
        for (auto& event : events) guarded("posted event", event);
    }

    void step() {
        // Pumped even while suspended, since the event that resumes the loop arrives here.
        pumpEvents();
        if (!suspended) {
            // Read once, after the pump, so everything in the frame works from the same time,
            // however long the listeners take.
            const double now = loopTime();
            // Suspended steps do not reach this count, so frame numbers have no gaps.
            frameSignal.emit(FrameEvent{now, ++frames});
            timers.update(now);
            transitions.update(now);
            runPosted();
            stage.advanceAnimations(now);
            if (drawFrames) {
                renderer->render(*stage.root(), viewport);
                SDL_RenderPresent(sdl.renderer);
            }
        }
    }

    void wait(double ms) {
        if (manualClock) {
            manualClock->advance(ms);
        } else {
            // Rounded up because SDL sleeps in whole milliseconds: a wait of 0.4 cut to 0 would
            // spin the loop.
            SDL_Delay(static_cast<Uint32>(std::ceil(ms)));
        }
    }
};

Runtime::Runtime(RuntimeOptions options) {
    if (currentRuntime) throw std::logic_error("only one Runtime may run at a time");
    impl_ = std::make_unique<Impl>(*this, std::move(options));
    // Set last, so a constructor that throws leaves no current runtime behind and another can be
    // tried.
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Callbacks may refer to the runtime: drop them before it goes.
    impl_->timers.setErrorSink(nullptr);
    impl_->transitions.setErrorSink(nullptr);
    currentRuntime = nullptr;
}

Runtime* Runtime::current() { return currentRuntime; }

int Runtime::run() {
    FramePacer pacer(FRAME_MS, impl_->clock->milliseconds());
    // Tested between frames only: a quit requested inside a frame lets the rest of that frame run,
    // its draw included.
    while (!impl_->quitting) {
        const double wait = pacer.waitMs(impl_->clock->milliseconds());
        if (wait > 0) {
            impl_->wait(wait);
            // Goes back to ask the pacer again, as a sleep need not end exactly when the frame is
            // due.
            continue;
        }
        pacer.frameRan(impl_->clock->milliseconds());
        impl_->guarded("frame", [this] { impl_->step(); });
    }
    return impl_->status;
}

void Runtime::step() {
    impl_->guarded("frame", [this] { impl_->step(); });
}

void Runtime::quit(int status) {
    if (impl_->quitting) return;  // the first reason to stop is the one reported
    impl_->quitting = true;
    impl_->status = status;
}
void Runtime::setDrawFrames(bool draw) { impl_->drawFrames = draw; }
bool Runtime::quitRequested() const { return impl_->quitting; }
int Runtime::exitStatus() const { return impl_->status; }
std::uint64_t Runtime::frameCount() const { return impl_->frames; }

Subscription Runtime::onFrame(std::function<void(const FrameEvent&)> listener) {
    return impl_->frameSignal.add(impl_->guardedListener<const FrameEvent&>("frame listener", std::move(listener)));
}
Subscription Runtime::onOrientation(std::function<void(Orientation)> listener) {
    return impl_->orientationSignal.add(impl_->guardedListener<Orientation>("orientation listener", std::move(listener)));
}
Subscription Runtime::onSuspend(std::function<void()> listener) {
    return impl_->suspendSignal.add(impl_->guardedListener<>("suspend listener", std::move(listener)));
}
Subscription Runtime::onResume(std::function<void()> listener) {
    return impl_->resumeSignal.add(impl_->guardedListener<>("resume listener", std::move(listener)));
}
void Runtime::post(std::function<void()> event) { impl_->posted.push_back(std::move(event)); }
std::size_t Runtime::listenerCount() const {
    // Listeners added through addSdlEventListener() are not counted.
    return impl_->frameSignal.size() + impl_->orientationSignal.size() + impl_->suspendSignal.size() +
           impl_->resumeSignal.size();
}

void Runtime::setUnhandledErrorHandler(UnhandledErrorHandler handler) { impl_->errorHandler = std::move(handler); }

void Runtime::reportError(std::exception_ptr error, std::string_view where) {
    const ErrorEvent event = describeError(error, where);
    // Stays false when the handler itself throws, so its failure is logged and the original error
    // is then logged as well and ends the loop.
    bool handled = false;
    if (impl_->errorHandler) {
        try {
            handled = impl_->errorHandler(event);
        } catch (...) {
            const ErrorEvent inner = describeError(std::current_exception(), "unhandled-error handler");
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "The unhandled-error handler failed: %s%s",
                         inner.errorMessage.c_str(), inner.stackTrace.c_str());
        }
    }
    if (handled) return;
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Unhandled error: %s%s", event.errorMessage.c_str(),
                 event.stackTrace.c_str());
    // Has no effect on the status if a quit was requested earlier.
    quit(EXIT_FAILURE);
}

Timers& Runtime::timers() { return impl_->timers; }
Transitions& Runtime::transitions() { return impl_->transitions; }
const Clock& Runtime::clock() const { return *impl_->clock; }
// The raw clock, which does not leave out suspended time as the time in FrameEvent does.
double Runtime::milliseconds() const { return impl_->clock->milliseconds(); }
std::int64_t Runtime::epochSeconds() const { return impl_->clock->epochSeconds(); }
const SystemInfo& Runtime::systemInfo() const { return impl_->identity; }
Orientation Runtime::orientation() const { return impl_->orientation; }
// Only queues the turn: orientation() keeps its old answer until the next pump.
void Runtime::setOrientation(Orientation orientation) { impl_->pendingOrientations.push_back(orientation); }
bool Runtime::isSuspended() const { return impl_->suspended; }
bool Runtime::isHeadless() const { return impl_->headless; }
ContentSize Runtime::contentArea() const { return impl_->content; }

ScreenMetrics Runtime::screen() const {
    const Viewport& v = impl_->viewport;
    ScreenMetrics m;
    m.contentWidth = v.contentWidth;
    m.contentHeight = v.contentHeight;
    m.originX = v.screenOriginX();
    m.originY = v.screenOriginY();
    m.contentScaleX = v.contentScaleX();
    m.contentScaleY = v.contentScaleY();
    m.pixelWidth = impl_->identity.pixelWidth;
    m.pixelHeight = impl_->identity.pixelHeight;
    m.statusBarHeight = 0.0;
    return m;
}

const Viewport& Runtime::viewport() const { return impl_->viewport; }
Stage& Runtime::stage() { return impl_->stage; }
Renderer& Runtime::renderer() { return *impl_->renderer; }
const DisplayResourcesPtr& Runtime::resources() const { return impl_->resources; }
const std::string& Runtime::resourceRoot() const { return impl_->options.resourceRoot; }
bool Runtime::saveFrame(const std::string& path) {
    // What a presented target holds is undefined: draw the unchanged display again, unpresented.
    impl_->renderer->render(*impl_->stage.root(), impl_->viewport);
    return impl_->renderer->saveFrame(path);
}

Subscription addSdlEventListener(Runtime& runtime, std::function<void(const SDL_Event&)> listener) {
    return runtime.impl_->sdlSignal.add(
        runtime.impl_->guardedListener<const SDL_Event&>("SDL event listener", std::move(listener)));
}

SDL_Window* runtimeWindow(Runtime& runtime) { return runtime.impl_->sdl.window; }

std::uint32_t touchCancelledEventType() {
    // Registered on the first call and kept, because each registration would reserve a new number
    // and senders and listeners must agree on one.
    static const std::uint32_t type = SDL_RegisterEvents(1);
    return type;
}

}  // namespace platform
