#pragma once
// Stacks the children inserted into it along one axis: in a vertical layout each child's top is
// the previous child's bottom plus its top margin and any gaps inserted before it, and a child is
// centred across the layout unless it has a left margin (0 included), which puts its left edge
// there. A horizontal layout is the same with the axes swapped.
#include "scripts/components/layout_api.h"

namespace components {

struct LinearLayoutParams : LayoutParams {
    // "vertical" (the default) or "horizontal".
    std::optional<std::string> orientation;
};

class LinearLayout : public LayoutAPI {
public:
    static std::shared_ptr<LinearLayout> create(LinearLayoutParams& params);
    static std::shared_ptr<LinearLayout> create(LinearLayoutParams&& params = {}) { return create(params); }

    const std::string& orientation() const { return orientation_; }
    // Where the next child starts on the layout's axis; 0 across it.
    double getNextX() const;
    double getNextY() const;
    void setNextX(double value) { nextX_ = value; }
    void setNextY(double value) { nextY_ = value; }
    // Leaves room before the next child.
    void insertGap(double size);

    void _insertComponent(const ComponentPtr& child, const platform::DisplayObjectPtr& displayObject,
                          const InsertParams* insertParams) override;

private:
    LinearLayout() = default;
    friend class ComponentAPI;
    bool isHorizontal() const;
    bool isVertical() const;

    std::string orientation_;
    double nextX_ = 0.0, nextY_ = 0.0;
};

}  // namespace components
