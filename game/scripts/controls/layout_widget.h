#pragma once
// What the radio buttons, rating, slider and switch share: each owns an AbsoluteLayout holding
// all its parts and forwards its geometry to it, and each takes part in focus navigation. A
// parent's children list holds the layout, never the widget.
#include <memory>

#include "scripts/components/absolute_layout.h"
#include "scripts/components/image.h"
#include "scripts/controls/layout_focusable.h"

namespace controls {

class LayoutWidget : public LayoutFocusable {
public:
    ~LayoutWidget() override = default;

    bool focusable() const { return true; }
    const std::shared_ptr<components::AbsoluteLayout>& getLayout() const { return layout_; }

    double getX() const { return layout_->getX(); }
    double getY() const { return layout_->getY(); }
    double getLeft() const { return layout_->getLeft(); }
    double getRight() const { return layout_->getRight(); }
    double getWidth() const { return layout_->getWidth(); }
    double getHeight() const { return layout_->getHeight(); }

    void setX(double x) { layout_->setX(x); }
    void setY(double y) { layout_->setY(y); }
    void setLeft(double left) { layout_->setLeft(left); }
    void setRight(double right) { layout_->setRight(right); }
    void setTop(double top) { layout_->setTop(top); }
    void setAlpha(double alpha) { layout_->setAlpha(alpha); }
    void setVisible(bool visible) { layout_->setVisible(visible); }
    // The layout joins the parent; no insert parameters reach it.
    void setParent(const components::ComponentPtr& parent) { layout_->setParent(parent); }
    // Removes the layout and everything in it.
    void remove() { layout_->remove(); }

protected:
    LayoutWidget() : LayoutFocusable(components::AbsoluteLayout::create()) {}
};

// A picture of a widget's row, its top-left corner at (left, 0) in `parent`.
inline std::shared_ptr<components::Image> rowImage(const char* file, double left, double width, double height,
                                                   bool visible, const components::ComponentPtr& parent) {
    components::ImageParams p;
    p.file = file;
    p.width = width;
    p.height = height;
    p.left = left;
    p.top = 0;
    p.visible = visible;
    p.parent = parent;
    return components::Image::create(p);
}

}  // namespace controls
