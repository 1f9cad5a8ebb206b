#pragma once
// A layout over a group that exists already: the view of a scene or overlay. Removing it removes
// the view group itself.
#include "scripts/components/layout_api.h"

namespace components {

struct SceneLayoutParams : LayoutParams {
    platform::GroupPtr group;  // required
};

class SceneLayout : public LayoutAPI {
public:
    static std::shared_ptr<SceneLayout> create(SceneLayoutParams& params);
    static std::shared_ptr<SceneLayout> create(SceneLayoutParams&& params) { return create(params); }

private:
    SceneLayout() = default;
    friend class ComponentAPI;
};

}  // namespace components
