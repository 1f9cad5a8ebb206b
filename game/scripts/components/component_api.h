#pragma once
// The operations every on-screen element answers. A component is placed by its centre; its
// primary display object carries its position, size, scale, rotation, visibility, opacity,
// colour and touch listeners. Layouts replace the geometry (they are placed by their top-left
// corner), composites hold their children at their origin.
//
// Components are shared: their creator and their parent's children list hold them; a child
// refers to its parent weakly. Constructors fill their defaults into the caller's parameter
// record, which is why parameters are taken by reference.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/display/display_object.h"
#include "platform/transition/transitions.h"
#include "scripts/utils/color.h"

namespace components {

using utils::ColorList;

// Two colours blended along a direction ("up", "right", ...). Setting it as a colour replaces
// color1 and color2 in the caller's record by their 0..1 forms.
struct GradientColor {
    std::string type = "gradient";
    ColorList color1;
    ColorList color2;
    std::string direction = "up";
    bool operator==(const GradientColor&) const = default;
};

using ComponentColor = std::variant<ColorList, GradientColor>;

// The colour of every focus outline of the widgets.
inline const ColorList FOCUS_COLOR{228, 247, 248};

class ComponentAPI;
class Container;
using ComponentPtr = std::shared_ptr<ComponentAPI>;

struct Margins {
    std::optional<double> left, top;
};

// Where a linear layout puts a child it is given; other parents ignore it.
struct InsertParams {
    std::optional<double> marginLeft, marginTop;
    std::optional<Margins> margins;
};

// The parameters every component constructor takes. Unset is "not given": 0 and an explicit
// value are given.
struct ComponentParams {
    std::optional<std::string> id;
    ComponentPtr parent;
    std::optional<double> x, y, left, right, top, bottom;
    std::optional<bool> visible;
    std::optional<double> alpha;
    std::optional<double> scale;
    std::optional<ComponentColor> color;
    std::optional<ColorList> strokeColor;
    std::optional<double> strokeWidth;
    std::optional<bool> touchableWhenInvisible;
    platform::TouchListener onTouch;
};

// The platform's transition values, and edges that are turned into centre (or corner) positions.
struct ComponentTransitionParams : platform::TransitionParams {
    std::optional<double> left, right, top, bottom;
};

struct DisplayRecord {
    platform::DisplayObjectPtr primaryObject;
    // A container's background rectangle, once it has one (it is also one of its children).
    ComponentPtr background;
    // Further display objects of the component.
    std::map<std::string, platform::DisplayObjectPtr> objects;
};

struct Listeners {
    platform::TouchListener onTouch;
};

class ComponentAPI : public std::enable_shared_from_this<ComponentAPI> {
public:
    ComponentAPI(const ComponentAPI&) = delete;
    ComponentAPI& operator=(const ComponentAPI&) = delete;
    virtual ~ComponentAPI() = default;

    // What the record is: components and composites are components, layouts are not.
    virtual bool isComponent() const { return true; }
    virtual bool isLayout() const { return false; }
    virtual bool isComposite() const { return false; }
    // The parent side of a layout or composite; nothing for anything else.
    virtual Container* asContainer() { return nullptr; }

    DisplayRecord display;
    std::optional<Listeners> listeners;

    const std::optional<std::string>& getId() const { return id_; }
    virtual double getWidth() const;
    virtual double getHeight() const;
    virtual double getX() const;
    virtual double getLeft() const;
    virtual double getRight() const;
    virtual double getY() const;
    virtual double getTop() const;
    virtual double getBottom() const;
    ComponentPtr getParent() const { return parent_.lock(); }
    bool isVisible() const;
    double getAlpha() const;
    double getAngle() const;
    double getXScale() const;
    double getYScale() const;
    // The colour last given to setColor, as it was given (a gradient holds its 0..1 colours).
    const std::optional<ComponentColor>& getColor() const { return fillColor_; }
    // Content coordinates of the position; (0, 0) once the object has left the display.
    platform::Point getGlobalCoordinates() const;
    // The primary object, which physics bodies attach to.
    const platform::DisplayObjectPtr& getPhysicsBody() const { return display.primaryObject; }
    static const ColorList& getFocusColor() { return FOCUS_COLOR; }

    void setId(std::optional<std::string> id) { id_ = std::move(id); }
    virtual void setX(double x);
    virtual void setY(double y);
    virtual void setLeft(double left);
    virtual void setRight(double right);
    virtual void setTop(double top);
    virtual void setBottom(double bottom);
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    // Asserts that the parent is a layout or a composite, then lets the parent's insertion hook
    // place the component. An earlier parent's children list keeps it.
    virtual void setParent(const ComponentPtr& parent, const InsertParams* insertParams = nullptr);
    void setVisible(bool visible);
    void setAlpha(double alpha);
    void setAngle(double degrees);
    // Multiplies both scale factors.
    void setScale(double scale);
    void setXScale(double scale);
    void setYScale(double scale);
    // Only on objects with a fill; anything else ignores it and records nothing.
    virtual void setColor(ComponentColor& color);
    void setColor(const ColorList& color);
    void setColor(GradientColor& gradient);
    // Only on objects with an outline.
    virtual void setStrokeColor(const ColorList& color);
    virtual void setStrokeWidth(double width);
    // Adds the handler as a touch listener; an earlier one stays attached.
    void setOnTouch(platform::TouchListener handler);
    void setTouchableWhenInvisible(bool touchable);
    // Rewrite edges in `params` into centre positions (unless delta), then start the platform
    // transition.
    virtual platform::TransitionHandle transitionFrom(ComponentTransitionParams& params);
    virtual platform::TransitionHandle transitionTo(ComponentTransitionParams& params);
    platform::TransitionHandle transitionFrom(ComponentTransitionParams&& params) { return transitionFrom(params); }
    platform::TransitionHandle transitionTo(ComponentTransitionParams&& params) { return transitionTo(params); }
    void toBack();
    void toFront();
    void flipHorizontal();
    // Leaves the parent's children list and takes the display objects off the display.
    virtual void remove();
    bool isValid() const;

    // The common last step of every constructor.
    static void initialize(ComponentAPI& component, ComponentParams& params);

    // Called by a parent whose children list the component leaves.
    void clearParent() { parent_.reset(); }

protected:
    ComponentAPI() = default;
    platform::DisplayObject& object() const { return *display.primaryObject; }
    // Builds a component of type T over its primary object; the caller then initialises it.
    template <typename T, typename... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        return std::shared_ptr<T>(new T(std::forward<Args>(args)...));
    }

private:
    platform::TransitionHandle startTransition(ComponentTransitionParams& params, bool from);

    std::optional<std::string> id_;
    std::weak_ptr<ComponentAPI> parent_;
    std::optional<ComponentColor> fillColor_;
};

// The platform gradient of a gradient record whose colours are already normalised.
platform::Gradient displayGradient(const GradientColor& gradient);

}  // namespace components
