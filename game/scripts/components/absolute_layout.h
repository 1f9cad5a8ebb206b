#pragma once
// A plain group whose children keep the positions they are given: the container inside every
// widget and the building block of most screens.
#include "scripts/components/layout_api.h"

namespace components {

class AbsoluteLayout : public LayoutAPI {
public:
    static std::shared_ptr<AbsoluteLayout> create(LayoutParams& params);
    static std::shared_ptr<AbsoluteLayout> create(LayoutParams&& params = {}) { return create(params); }

private:
    AbsoluteLayout() = default;
    friend class ComponentAPI;
};

}  // namespace components
