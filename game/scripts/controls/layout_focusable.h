#pragma once
// A focusable thing drawn as one AbsoluteLayout holding all its parts: its place, visibility and
// parent for focus navigation are the layout's.
#include <memory>

#include "scripts/components/absolute_layout.h"
#include "scripts/controls/focusable.h"

namespace controls {

class LayoutFocusable : public Focusable {
public:
    const std::shared_ptr<components::AbsoluteLayout>& layout() const { return layout_; }

    bool isVisible() const override { return layout_->isVisible(); }
    double getTop() const override { return layout_->getTop(); }
    double getBottom() const override { return layout_->getBottom(); }
    components::ComponentPtr getParent() const override { return layout_->getParent(); }

protected:
    LayoutFocusable() = default;
    explicit LayoutFocusable(std::shared_ptr<components::AbsoluteLayout> layout) : layout_(std::move(layout)) {}

    std::shared_ptr<components::AbsoluteLayout> layout_;
};

}  // namespace controls
