// The picture the camera lays over its view (the night), with black bands around it, and its fade.
#include <map>
#include <string>

#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/components/image.h"
#include "scripts/components/rectangle.h"
#include "scripts/engine/camera.h"
#include "scripts/engine/camera_state.h"
#include "scripts/enums.h"
#include "scripts/utils/screen.h"

namespace engine::Camera {

using detail::State;
using detail::state;

namespace {

struct OverlayEntry {
    std::string path;
    double width, height;
};

const std::map<std::string, OverlayEntry, std::less<>> OVERLAYS{
    {std::string(Enums::CameraOverlay::NIGHT), {"images/camera_overlays/night.png", 900, 700}},
};

void band(const components::ComponentPtr& parent, double x, double y, double width, double height) {
    components::RectangleParams params;
    params.parent = parent;
    params.x = x;
    params.y = y;
    params.width = width;
    params.height = height;
    params.color = components::ColorList{0, 0, 0};
    components::Rectangle::create(params);
}

}  // namespace

void addOverlay(std::string_view overlayName, double opacity) {
    const auto entry = OVERLAYS.find(overlayName);
    components::require(entry != OVERLAYS.end(), "Invalid camera overlay name.");
    State& s = detail::initialized();
    components::require(!s.layers.overlayLayout, "Cannot apply more than one camera overlay.");
    const auto& zoomLayer = s.layers.zoomComposite;
    components::ComponentParams overlayParams;
    overlayParams.parent = zoomLayer;
    s.layers.overlayLayout = components::Composite::create(overlayParams);
    const auto& overlay = s.layers.overlayLayout;

    // As wide as the screen at the present zoom; later zooms scale it with the view.
    const OverlayEntry& picture = entry->second;
    const double scale = utils::Screen::width() / zoomLayer->getXScale() / picture.width;
    const double w = picture.width * scale, h = picture.height * scale;
    const double zoomWidth = zoomLayer->getWidth(), zoomHeight = zoomLayer->getHeight();

    components::ImageParams image;
    image.file = picture.path;
    image.width = w;
    image.height = h;
    image.x = 0;
    image.y = 0;
    image.parent = overlay;
    components::Image::create(image);

    // The bands reach out to the zoom layer's width and height from the centre. Where the layer
    // is smaller than that (content narrower than half the picture) a band still reaches one
    // picture's size beyond its edge, so a view zoomed out afterwards stays dark around it.
    const double sideWidth = zoomWidth - w / 2 > 0 ? zoomWidth - w / 2 : w;
    const double endHeight = zoomHeight - h / 2 > 0 ? zoomHeight - h / 2 : h;
    const double acrossWidth = w + 2 * sideWidth;  // 2 x the layer's width when the side bands reach it
    band(overlay, -w / 2 - sideWidth / 2, 0, sideWidth, h);
    band(overlay, w / 2 + sideWidth / 2, 0, sideWidth, h);
    band(overlay, 0, -h / 2 - endHeight / 2, acrossWidth, endHeight);
    band(overlay, 0, h / 2 + endHeight / 2, acrossWidth, endHeight);
    overlay->setAlpha(opacity);
}

void removeOverlay() {
    State& s = state();
    if (!s.layers.overlayLayout) return;
    if (s.currentTransitions.overlayAlpha) components::services::transitions().cancel(s.currentTransitions.overlayAlpha);
    s.currentTransitions.overlayAlpha = {};
    s.layers.overlayLayout->remove();
    s.layers.overlayLayout.reset();
}

void setOverlayAlpha(OverlayAlphaParams params) {
    State& s = state();
    if (!s.layers.overlayLayout) return;
    if (s.currentTransitions.overlayAlpha) components::services::transitions().cancel(s.currentTransitions.overlayAlpha);
    platform::TransitionParams fade;
    fade.alpha = params.alpha;
    if (params.time) fade.time = *params.time;
    fade.easing = params.transition;
    fade.delta = params.delta;
    fade.onComplete = [] { state().currentTransitions.overlayAlpha = {}; };
    // On the platform clock: the World's pause does not hold it, the level's pause does.
    s.currentTransitions.overlayAlpha = s.scope->to(s.layers.overlayLayout->display.primaryObject, std::move(fade));
}

void pauseOverlayAlphaTransition() {
    if (const platform::TransitionHandle fade = state().currentTransitions.overlayAlpha)
        components::services::transitions().pause(fade);
}

void resumeOverlayAlphaTransition() {
    if (const platform::TransitionHandle fade = state().currentTransitions.overlayAlpha)
        components::services::transitions().resume(fade);
}

}  // namespace engine::Camera
