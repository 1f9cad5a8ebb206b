#pragma once
// The view onto one large piece of content (a level's map layout, the overworld picture): it
// pans and zooms, follows an anchored display object every frame, lays the night overlay over
// the view and tells others what the view covers.
//
// Every point and distance it takes or gives is in content units, unscaled by the zoom. Content
// that is not a composite (a layout such as the map's) has its origin at its top-left corner;
// composite content is placed by its origin. The pan position is the pan layer's x and y; the
// view centre is the content point shown at the centre of the screen.
//
// Its state lives in the running game. Every transition it runs is made through its own scope,
// which `destroy` ends: nothing the camera started runs on into the next level.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/transition/easing.h"
#include "scripts/components/component_api.h"
#include "scripts/components/composite.h"
#include "scripts/map/culling.h"

namespace engine {

// Limits of the pan position, each optional. Callers pass the scale limits too; no operation
// applies them (zooms are never bounded).
struct DisplayBounds {
    std::optional<double> minCameraX, maxCameraX, minCameraY, maxCameraY;
    std::optional<double> minScale, maxScale;
};

struct CameraParams {
    // A layout or composite that holds the camera; unset: a layout of the camera's own, which
    // `destroy` removes.
    components::ComponentPtr parent;
    double width = 0, height = 0;  // the content's size
    DisplayBounds displayBounds;
};

struct CameraMoveParams {
    // A content point to centre the view on, used only when both are given.
    std::optional<double> x, y;
    // Added to the pan position when x and y are not both given: a positive xDistance shifts the
    // content right on the screen. `move` writes the distances it works out here.
    std::optional<double> xDistance, yDistance;
    // Milliseconds; `move` writes the time a speed gives here.
    std::optional<double> time;
    // Content units per millisecond; when given it sets the time.
    std::optional<double> speed;
    platform::Easing transition = nullptr;  // nullptr: linear
    std::function<void()> onComplete;       // when the move is done; never for a cancelled one
    bool suspendAnchor = false;             // suspend following before moving
    bool overrideBounds = false;
};

struct ZoomParams {
    bool relative = false;  // the scale multiplies the present zoom
    std::optional<double> time;
    platform::Easing transition = nullptr;
    std::function<void()> onComplete;
    bool suspendAnchor = false;
};

// How a later move treats the anchor.
enum class AnchorMode {
    dropOnMove = 0,       // the move ends following; the camera stays where the move left it
    returnAfterMove = 1,  // the next frame brings the view back to the target plus its offset
    keepMovedPlace = 2,   // the offset shifts with the move, so the view keeps the moved place
};

struct AnchorOptions {
    AnchorMode mode = AnchorMode::returnAfterMove;
};

struct ResumeAnchoringParams {
    // Either gives a timed return (a time of 0 counts); neither: back at once.
    std::optional<double> time, speed;
    platform::Easing transition = nullptr;
    std::function<void()> onComplete;
};

struct OverlayAlphaParams {
    double alpha = 1;  // the end value, or with `delta` the amount added to the present alpha
    std::optional<double> time;  // unset: the platform's default
    platform::Easing transition = nullptr;
    bool delta = false;
};

struct ViewportInfo {
    double x = 0, y = 0;           // the view centre in content coordinates
    double width = 0, height = 0;  // the extent of content the screen shows
    double scale = 1;              // the zoom
};

// The camera's layers, outermost first; all empty while it is not initialised.
struct CameraLayers {
    components::ComponentPtr parentLayout;
    std::shared_ptr<components::Composite> zoomComposite;    // at the screen centre, scaled by the zoom
    std::shared_ptr<components::Composite> rotateComposite;  // never turned
    std::shared_ptr<components::Composite> panComposite;     // at the pan position
    std::shared_ptr<components::Composite> contentComposite;
    std::shared_ptr<components::Composite> overlayLayout;  // over the content, zoomed, not panned; while laid
};

// Whoever set the camera up last: a level, the level chooser's map, the overworld editor. On a
// change between such scenes the next one is created (and sets up its camera) before the last
// one exits, so a scene ends the camera through its owner and ends only the camera it made.
struct CameraOwner {
    std::uint64_t generation = 0;  // 0: owns nothing
    bool operator==(const CameraOwner&) const = default;
};

namespace Camera {

// Ends any earlier camera first; the owner answers for the new one.
CameraOwner init(CameraParams params);
// components::AssertionError "Camera content can only be a component or a layout." for null.
// The previous content is removed.
void setContent(const components::ComponentPtr& content);
// std::invalid_argument without a target (x and y, or a distance) or with a speed not above 0.
void move(CameraMoveParams& params);
void move(CameraMoveParams&& params);
// std::invalid_argument for a scale not above 0.
void zoom(double scale, ZoomParams params = {});
// Centres the view on the object's position at once.
void centerCameraOnObject(const components::ComponentAPI& object);
// Follows the object from the next frame: the kept offset is the object's position minus the
// present view centre, and the followed centre the object plus that offset, so an object the
// view is centred on stays centred, and one d units to one side of the centre is followed with
// the centre d units to its other side. Anchoring while suspended stays suspended.
void anchorCameraToObject(const std::shared_ptr<components::ComponentAPI>& object, AnchorOptions options = {});
void suspendAnchoring();
// Back to the anchored view and following again; without a time or speed at once.
void resumeAnchoring(ResumeAnchoringParams params = {});
// The anchored camera follows its target (the World calls it every frame it runs).
void frame();
// Puts the zoom layer at the screen's centre again (after a device rotation).
void centerViewport();
// std::logic_error while not initialised.
ViewportInfo getViewportInfo();
// What the map's culling reads: nothing while the camera is not initialised.
map::ViewportSource viewportSource();

// components::AssertionError "Invalid camera overlay name." or "Cannot apply more than one
// camera overlay.".
void addOverlay(std::string_view overlayName, double opacity = 1);
// Nothing when no overlay is laid.
void removeOverlay();
// Nothing when no overlay is laid; a running fade is replaced.
void setOverlayAlpha(OverlayAlphaParams params);
void pauseOverlayAlphaTransition();
void resumeOverlayAlphaTransition();

bool isInitialized();
// The owner of the camera now; owns nothing while none is initialised.
CameraOwner owner();
const CameraLayers& displayContainers();
// Ends every transition of the camera and forgets its layers, bounds and state. Only a parent
// of the camera's own leaves the display: the other layers go with the caller's parent.
void destroy();
// As destroy(), but only when `owner` made the camera there is now: a later camera is left alone.
void destroy(CameraOwner owner);

}  // namespace Camera

}  // namespace engine
