#pragma once
// The display list: plain data that tests can inspect without drawing. Every object has a
// position (the centre for shapes, images, sprites and texts; the origin for groups), an unscaled
// width and height, scale, rotation in degrees, visibility, opacity and touch listeners.
// Objects are shared: a group owns its children, and anyone may hold a pointer to an object;
// once removed, isOnDisplay() is false and the object no longer draws or hears touches.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/geometry.h"
#include "platform/display/paint.h"
#include "platform/display/touch_event.h"

namespace platform {

class Group;
class DisplayObject;
class DrawContext;  // the renderer's side of a draw pass

// An image that clips an object: its pixels' luminance times alpha is the object's coverage, and
// nothing shows outside it. Placed in the object's local coordinates, relative to its centre
// (its position), scaled and turned around its own centre.
struct Mask {
    std::string file;  // relative to the resource root
    double xScale = 1.0, yScale = 1.0;
    double x = 0.0, y = 0.0;
    double rotation = 0.0;  // degrees
};

// Something bound to a display object that must follow it, such as a physics body.
class DisplayAttachment {
public:
    virtual ~DisplayAttachment() = default;
    // x, y or rotation was set by the game.
    virtual void transformChanged(DisplayObject& object) = 0;
    // The object left the display.
    virtual void displayRemoved(DisplayObject& object) = 0;
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // Display objects alive in the process, on the display or not: a screen that is left and
    // purged must bring it back to where it was.
    static std::size_t liveCount();

    // A short name of the kind of object, for debugging and tests ("rect", "group", ...).
    virtual const char* kind() const = 0;

    double x() const { return x_; }
    double y() const { return y_; }
    double rotation() const { return rotation_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setRotation(double degrees);
    // Set by an attachment (a physics body after a step): does not notify it back.
    void setTransformFromAttachment(double x, double y, double degrees);

    double xScale() const { return xScale_; }
    double yScale() const { return yScale_; }
    void setXScale(double v) { xScale_ = v; }
    void setYScale(double v) { yScale_ = v; }

    // Unscaled size. Groups report the size of what they hold; setting it does nothing for them.
    virtual double width() const { return width_; }
    virtual double height() const { return height_; }
    virtual void setWidth(double w) { width_ = w; }
    virtual void setHeight(double h) { height_ = h; }

    bool isVisible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    double alpha() const { return alpha_; }
    void setAlpha(double a) { alpha_ = a; }
    // Hears touches while hidden or fully transparent.
    bool isHitTestable() const { return hitTestable_; }
    void setHitTestable(bool v) { hitTestable_ = v; }

    // Fill (rectangles, circles, images, sprites, texts) and outline (rectangles, circles, lines).
    virtual bool hasFill() const { return false; }
    virtual bool hasStroke() const { return false; }
    const Fill& fill() const { return fill_; }
    void setFill(Fill f) { fill_ = std::move(f); }
    const Color& strokeColor() const { return strokeColor_; }
    void setStrokeColor(Color c) { strokeColor_ = c; }
    double strokeWidth() const { return strokeWidth_; }
    void setStrokeWidth(double w) { strokeWidth_ = w; }

    // The box the object covers in its own coordinates, before its own transform.
    virtual Rect localBounds() const;
    // True when a point in local coordinates lies on the object (edges included).
    virtual bool hitTest(Point local) const { return localBounds().contains(local); }

    Affine localTransform() const;
    // From local coordinates to content coordinates, through every enclosing group.
    Affine contentTransform() const;
    Point localToContent(Point p) const { return contentTransform().apply(p); }
    Point contentToLocal(Point p) const { return contentTransform().inverse().apply(p); }
    Rect contentBounds() const { return contentTransform().apply(localBounds()); }

    Group* parent() const { return parent_; }
    bool isOnDisplay() const { return !removed_; }
    // Leaves its group and the display for good.
    void removeSelf();
    void toFront();
    void toBack();

    // Touch listeners, called in the order added.
    using ListenerId = std::uint64_t;
    ListenerId addTouchListener(TouchListener listener);
    void removeTouchListener(ListenerId id);
    bool hasTouchListeners() const { return !touchListeners_.empty(); }
    // Offers an event to every listener in order; true when one claimed it. All listeners are
    // called even after a claim (a second listener of one object still hears the touch).
    bool dispatchTouch(TouchEvent event);

    void setAttachment(DisplayAttachment* attachment) { attachment_ = attachment; }
    DisplayAttachment* attachment() const { return attachment_; }

    const std::optional<Mask>& mask() const { return mask_; }
    void setMask(std::optional<Mask> mask) { mask_ = std::move(mask); }

    // Moves frame animations on to the given time; groups pass it to what they hold.
    virtual void advanceAnimations(double nowMs);

    // A free-form name for tests and debugging.
    std::string name;

    // Draws the object with the transform and opacity of its parents already applied.
    virtual void draw(DrawContext& context, const Affine& transform, double alpha) const;

protected:
    // Marks this object (and, for groups, its contents) as gone.
    virtual void markRemoved();

private:
    friend class Group;
    double x_ = 0.0, y_ = 0.0, rotation_ = 0.0;
    double xScale_ = 1.0, yScale_ = 1.0;
    double width_ = 0.0, height_ = 0.0;
    bool visible_ = true;
    double alpha_ = 1.0;
    bool hitTestable_ = false;
    Fill fill_ = Color{};
    Color strokeColor_{};
    double strokeWidth_ = 0.0;
    Group* parent_ = nullptr;
    bool removed_ = false;
    DisplayAttachment* attachment_ = nullptr;
    std::optional<Mask> mask_;
    struct ListenerEntry {
        ListenerId id;
        TouchListener listener;
    };
    std::vector<ListenerEntry> touchListeners_;
    ListenerId nextListenerId_ = 0;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// Holds children at its origin; the first child is drawn first (at the back).
class Group : public DisplayObject {
public:
    const char* kind() const override { return "group"; }

    // Inserts on top, taking the object out of any group that held it.
    void insert(const DisplayObjectPtr& child);
    // Inserts at a position from the back (0 is the back); clamped to the children count.
    void insertAt(std::size_t index, const DisplayObjectPtr& child);
    // Creates an object of type T in this group, on top.
    template <typename T, typename... Args>
    std::shared_ptr<T> make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        insert(object);
        return object;
    }

    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }

    // Brings the given children to the front in the given order, as one toFront each would, in
    // one pass: the others keep their order behind them. Objects that are not children are
    // ignored.
    void bringToFront(const std::vector<const DisplayObject*>& front);

    double width() const override { return localBounds().width(); }
    double height() const override { return localBounds().height(); }
    void setWidth(double) override {}
    void setHeight(double) override {}
    // The bounds of everything drawn in the group, in the group's coordinates.
    Rect localBounds() const override;
    // Groups are hit only through their children.
    bool hitTest(Point) const override { return false; }
    // False where the group hides what it holds (a clipping group outside its rectangle), so
    // touches there pass its children by.
    virtual bool childrenTouchableAt(Point local) const {
        (void)local;
        return true;
    }

    void draw(DrawContext& context, const Affine& transform, double alpha) const override;
    void advanceAnimations(double nowMs) override;

protected:
    void markRemoved() override;

private:
    friend class DisplayObject;
    void detach(DisplayObject* child);
    std::vector<DisplayObjectPtr> children_;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace platform
