#pragma once
// What makes a component a layout: a group anchored at its top-left corner (a child at (0, 0)
// sits at the layout's top-left corner), a size that is the explicit width and height when set
// and else the size of what the group holds, children inserted through the insertion hook.
#include "scripts/components/container.h"

namespace components {

struct LayoutParams : ComponentParams {
    std::optional<double> width, height;
};

class LayoutAPI : public Container {
public:
    bool isComponent() const override { return false; }
    bool isLayout() const override { return true; }

    double getWidth() const override;
    double getHeight() const override;
    double getX() const override;
    double getLeft() const override;
    double getRight() const override;
    double getY() const override;
    double getTop() const override;
    double getBottom() const override;
    // The child at that place (from 1), or nothing.
    const Child* getChild(std::size_t index) const;
    std::size_t nbrOfChildren() const { return children_.size(); }
    // True once the group has left the display, with this layout's remove or an enclosing group.
    bool isRemoved() const;

    // Makes the background when there is none and stretches it to the width.
    void setWidth(double width) override;
    // Records the height; an existing background keeps its own.
    void setHeight(double height) override;
    void setX(double x) override;
    void setLeft(double left) override;
    void setRight(double right) override;
    void setY(double y) override;
    void setTop(double top) override;
    void setBottom(double bottom) override;

    // With the layout rules: a given x (y) wins over left and right (top and bottom).
    platform::TransitionHandle transitionFrom(ComponentTransitionParams& params) override;
    platform::TransitionHandle transitionTo(ComponentTransitionParams& params) override;
    using ComponentAPI::transitionFrom;
    using ComponentAPI::transitionTo;

    // A component or layout; the child's setParent places it.
    void insert(const ComponentPtr& child, const InsertParams* insertParams = nullptr);
    void insert(const ComponentPtr& child, const InsertParams& insertParams) { insert(child, &insertParams); }
    // A raw display object or platform widget.
    void insertDisplayObject(const platform::DisplayObjectPtr& object);
    // Removes the children, then the group (a platform widget held as the primary object stays
    // until the group that holds it goes).
    void remove() override;

    // The layout's constructor step after ComponentAPI::initialize: records the explicit size and
    // places the layout by its corner rules.
    static void initialize(LayoutAPI& layout, LayoutParams& params);

protected:
    LayoutAPI() = default;
    // Set by layouts whose primary object is a platform widget.
    bool primaryIsPlatformWidget_ = false;

private:
    platform::TransitionHandle startTransition(ComponentTransitionParams& params, bool from);

    std::optional<double> width_, height_;
};

}  // namespace components
