#pragma once
// What layouts and composites share as parents: the children list in insertion order, the
// insertion hook children's setParent calls, coordinate conversion, the background rectangle
// (transparent until it is given a stroke), and letting go of a whole tree of records.
#include <vector>

#include "scripts/components/component_api.h"

namespace components {

// A child is a component or layout, or a raw display object (a platform widget, say).
struct Child {
    ComponentPtr component;
    platform::DisplayObjectPtr object;
    bool operator==(const Child&) const = default;
};

class Container : public ComponentAPI {
public:
    Container* asContainer() override { return this; }

    const std::vector<Child>& children() const { return children_; }

    // The hook a child's setParent calls: appends the child and draws it in front.
    virtual void _insertComponent(const ComponentPtr& child, const platform::DisplayObjectPtr& displayObject,
                                  const InsertParams* insertParams);
    // Takes the first entry that is this child out of the list; the display is not touched.
    void removeChild(const ComponentAPI& child);
    // Lets go of the records of the whole tree without touching the display.
    void removeReferences();
    platform::Point toGlobalCoordinates(double x, double y) const;
    platform::Point toLocalCoordinates(double x, double y) const;

    // Give the background rectangle an outline, making it when there is none.
    void setStrokeColor(const ColorList& color) override;
    void setStrokeWidth(double width) override;

protected:
    Container() = default;
    // The group children's display objects go into.
    virtual platform::Group& contentGroup() const;
    // Composites centre their background on their origin; layouts put its corner there.
    virtual bool centresBackground() const { return false; }
    ComponentAPI& background();
    void append(Child child, const platform::DisplayObjectPtr& displayObject);
    // Removes the children from the last to the first: components remove themselves (and so
    // leave the list), raw display objects leave the display but stay in the list.
    void removeChildren();

    std::vector<Child> children_;
};

}  // namespace components
