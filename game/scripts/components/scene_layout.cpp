/*
 * Wraps a group supplied by the caller as a layout. The group is shared, not copied, so placing
 * the layout moves the caller's own group.
 */
#include "scripts/components/scene_layout.h"

#include "scripts/components/assertion.h"

namespace components {

std::shared_ptr<SceneLayout> SceneLayout::create(SceneLayoutParams& params) {
    require(params.group != nullptr, "A scene layout requires a group.");
    auto layout = make<SceneLayout>();
    layout->display.primaryObject = params.group;
    ComponentAPI::initialize(*layout, params);
    LayoutAPI::initialize(*layout, params);
    return layout;
}

}  // namespace components
