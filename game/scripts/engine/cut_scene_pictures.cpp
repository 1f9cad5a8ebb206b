// The cut scene's pictures: full-screen frame animations and plain or layered pictures. The
// pictures of consecutive actions are laid side by side in the display layout, a strip that
// slides left to bring in the next one: a new picture goes at the strip's present width
// (`previousWidth`), and showing it puts the strip's left edge at -previousWidth.
#include <algorithm>
#include <memory>
#include <vector>

#include "scripts/components/assertion.h"
#include "scripts/components/composite.h"
#include "scripts/components/display_services.h"
#include "scripts/engine/cut_scene_state.h"
#include "scripts/utils/screen.h"

namespace engine::CutScene::detail {

namespace {

const components::ColorList LETTERBOX{0, 0, 0};

// The width of what the strip holds; a new strip first, placed by `place`.
template <typename Place>
double stripWidth(Place place) {
    State& s = state();
    if (s.display.displayLayout) return s.display.displayLayout->getWidth();
    components::LayoutParams params;
    params.parent = s.display.layout;
    s.display.displayLayout = components::AbsoluteLayout::create(params);
    place(*s.display.displayLayout);
    return 0;
}

// Moves the strip's left edge to `left` in `ms` with exponential ease-out.
void slideStrip(double left, double ms) {
    State& s = state();
    platform::TransitionParams slide;
    slide.x = left;  // a layout's group sits at its left edge
    slide.time = ms;
    slide.easing = platform::easing::outExpo;
    s.scope->to(s.display.displayLayout->display.primaryObject, std::move(slide));
}

// After the action's time the pictures fade when asked to, go when asked to, and the next
// action starts.
void endPicturesAfter(double time, bool fade, bool autoRemove) {
    State& s = state();
    s.pendingTimer = s.scope->performWithDelay(time, [fade, autoRemove](const platform::TimerEvent&) {
        State& now = state();
        now.pendingTimer = {};
        auto finish = [autoRemove] {
            if (autoRemove) removeDisplayLayout();
            runContinuation();
        };
        if (!fade || !now.display.displayLayout) {
            finish();
            return;
        }
        platform::TransitionParams out;
        out.alpha = 0;
        out.time = FADE_OUT_MS;
        out.easing = platform::easing::inExpo;
        out.onComplete = finish;
        now.scope->to(now.display.displayLayout->display.primaryObject, std::move(out));
    });
}

bool fades(const std::optional<TransitionType>& transitionOut) { return transitionOut == TransitionType::FADE; }

// Shows one frame alone every animationTime / frames ms; after the last the first again when
// looping, else the last stays. It stops for good once the frames have left the display.
void stepFrames(const std::vector<std::shared_ptr<components::Image>>& frames, double animationTime, bool loop) {
    if (frames.size() < 2) return;
    std::vector<std::weak_ptr<components::Image>> held(frames.begin(), frames.end());
    auto shown = std::make_shared<std::size_t>(0);
    const double interval = animationTime / static_cast<double>(frames.size());
    state().scope->performWithDelay(
        interval,
        [held = std::move(held), shown, loop](const platform::TimerEvent& event) {
            const auto stopStepping = [&event] { components::services::timers().cancel(event.source); };
            const std::shared_ptr<components::Image> current = held[*shown].lock();
            if (!current || !current->isValid()) {
                stopStepping();
                return;
            }
            const std::size_t next = (*shown + 1) % held.size();
            current->setVisible(false);
            if (const auto image = held[next].lock()) image->setVisible(true);
            *shown = next;
            if (!loop && next + 1 == held.size()) stopStepping();
        },
        platform::TIMER_ENDLESS);
}

}  // namespace

void executeAnimationAction(const AnimationAction& action, double time) {
    components::require(!action.images.empty(), "A cut scene animation needs at least one image.");
    State& s = state();
    const double width = utils::Screen::width(), height = utils::Screen::height();
    const double previousWidth = stripWidth([](components::AbsoluteLayout& strip) {
        strip.setLeft(0);
        strip.setTop(0);
    });
    components::LayoutParams frameParams;
    frameParams.parent = s.display.displayLayout;
    const auto frameLayout = components::AbsoluteLayout::create(frameParams);
    std::vector<std::shared_ptr<components::Image>> frames;
    for (const std::string& file : action.images) {
        components::ImageParams image;
        image.file = file;
        image.width = width;
        image.height = height;
        image.left = 0;
        image.top = 0;
        image.visible = frames.empty();
        image.parent = frameLayout;
        frames.push_back(components::Image::create(image));
    }
    frameLayout->setLeft(previousWidth);
    bringSkipButtonToFront();
    stepFrames(frames, action.animationTime, action.animationLoop);

    if (action.transitionIn == TransitionType::FROM_RIGHT) {
        slideStrip(-previousWidth, ANIMATION_SLIDE_MS);
    } else if (!action.transitionIn) {
        // A drop is for pictures only: frames asked to drop in stay where they were made.
        s.display.displayLayout->setLeft(-previousWidth);
        s.display.displayLayout->setY(utils::Screen::centerY());
    }
    endPicturesAfter(time, fades(action.transitionOut), action.autoRemove);
}

void executeImageAction(const ImageAction& action, double time) {
    if (!action.layers && !action.image)
        throw components::AssertionError("Cut Scene action [Image] is not configured correctly (missing image or layers).");
    State& s = state();
    const double fullWidth = utils::Screen::width();
    const double fullHeight = std::min(utils::Screen::height(), 0.6 * fullWidth);
    const double width = action.width.value_or(fullWidth), height = action.height.value_or(fullHeight);
    // A new strip starts just right of the screen.
    const double previousWidth = stripWidth([](components::AbsoluteLayout& strip) { strip.setRight(utils::Screen::width()); });
    const double centreY = action.y.value_or(utils::Screen::centerY());
    const auto& strip = s.display.displayLayout;

    if (width == fullWidth && height == fullHeight) {
        components::RectangleParams letterbox;
        letterbox.width = width;
        letterbox.height = utils::Screen::height();
        letterbox.x = previousWidth + width / 2;
        letterbox.y = centreY;
        letterbox.color = LETTERBOX;
        letterbox.parent = strip;
        components::Rectangle::create(letterbox);
    }

    components::ComponentPtr picture;
    if (action.layers) {
        components::ComponentParams params;
        params.parent = strip;
        params.x = previousWidth + width / 2;
        params.y = centreY;
        const auto composite = components::Composite::create(params);
        for (const PictureLayer& layer : *action.layers) {
            components::ImageParams image;
            image.file = layer.image;
            image.width = layer.width.value_or(width);
            image.height = layer.height.value_or(height);
            image.x = layer.x.value_or(0);
            image.y = layer.y.value_or(0);
            image.parent = composite;
            const auto made = components::Image::create(image);
            if (layer.transition) {
                const LayerTransition& t = *layer.transition;
                platform::TransitionParams tween;
                tween.x = t.x;
                tween.y = t.y;
                tween.rotation = t.rotation;
                tween.alpha = t.alpha;
                tween.xScale = t.xScale;
                tween.yScale = t.yScale;
                tween.time = t.time;
                tween.delay = t.delay;
                tween.easing = t.easing;
                s.scope->to(made->display.primaryObject, std::move(tween));
            }
        }
        picture = composite;
    } else {
        components::ImageParams image;
        image.file = *action.image;
        image.width = width;
        image.height = height;
        image.left = previousWidth;
        image.y = centreY;
        image.parent = strip;
        picture = components::Image::create(image);
    }
    bringSkipButtonToFront();

    const platform::DisplayObjectPtr& object = picture->display.primaryObject;
    if (action.transitionIn == TransitionType::FROM_RIGHT) {
        if (action.replacePrevious) {
            slideStrip(-previousWidth, IMAGE_SLIDE_MS);
        } else {
            // Only the new picture comes in, over what is shown.
            platform::TransitionParams slide;
            slide.x = action.x.value_or(0) + width / 2;
            slide.time = IMAGE_SLIDE_MS;
            slide.easing = platform::easing::outExpo;
            s.scope->to(object, std::move(slide));
        }
    } else if (action.transitionIn == TransitionType::THUNK) {
        if (action.x) {
            picture->setX(*action.x);
        } else if (action.left) {
            picture->setLeft(*action.left);
        }
        platform::TransitionParams drop;
        drop.xScale = THUNK_SCALE;
        drop.yScale = THUNK_SCALE;
        drop.y = THUNK_FROM_Y;
        drop.time = THUNK_MS;
        drop.easing = platform::easing::outExpo;
        s.scope->from(object, std::move(drop));
    } else {
        strip->setLeft(-previousWidth);
    }
    endPicturesAfter(time, fades(action.transitionOut), action.autoRemove);
}

}  // namespace engine::CutScene::detail
