#pragma once
// The loading overlay: a black screen with the running step's name above a progress bar, shown
// by the resource loader while a level's loading steps run. It follows the loader's update
// events (the caption names the step that starts, the bar fills by steps done out of all) and
// lays itself out again when the device turns to its other landscape side.
#include <memory>
#include <optional>

#include "platform/scene/scene.h"
#include "scripts/components/rectangle.h"
#include "scripts/components/scene_layout.h"
#include "scripts/components/scope.h"
#include "scripts/components/text.h"
#include "scripts/utils/color.h"

namespace overlays {

inline constexpr const char* RESOURCE_LOADING_OVERLAY = "scripts.overlays.resource_loading";

struct ResourceLoadingLook {
    static constexpr double CAPTION_SIZE = 14;
    static constexpr double BAR_WIDTH = 300;
    static constexpr double BAR_HEIGHT = 25;
    static constexpr double OUTLINE_WIDTH = 1;
    // Between the outline and the fill, on every side.
    static constexpr double PADDING = 1;
    static constexpr double FILL_WIDTH = BAR_WIDTH - 2 * PADDING;
    static constexpr double FILL_HEIGHT = BAR_HEIGHT - 2 * PADDING;
    static constexpr const char* FIRST_CAPTION = "Loading...";
    static constexpr const char* COMPLETE_CAPTION = "Load Complete!";
};
inline const utils::ColorList RESOURCE_LOADING_FILL_COLOR{255, 203, 219};

// What the overlay shows, from its creation to its exit.
struct ResourceLoadingParts {
    std::shared_ptr<components::Rectangle> backdrop;
    std::shared_ptr<components::Text> caption;
    std::shared_ptr<components::Rectangle> outline;
    std::shared_ptr<components::Rectangle> fill;
};

class ResourceLoadingOverlay : public platform::Scene {
public:
    void create(const platform::SceneEvent& event) override;
    void exit(const platform::SceneEvent& event) override;
    void didExit(const platform::SceneEvent& event) override;

    // Null outside create to exit.
    const ResourceLoadingParts* parts() const { return parts_.get(); }

private:
    std::shared_ptr<components::SceneLayout> layout_, leavingLayout_;
    // Shared with the update listener, which the loader may hold after the overlay has gone.
    std::shared_ptr<ResourceLoadingParts> parts_;
    // From create to exit: the orientation listener.
    std::optional<components::Scope> scope_;
};

}  // namespace overlays
