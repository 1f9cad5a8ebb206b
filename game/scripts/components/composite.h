#pragma once
// A container that is itself a component placed by its centre: its group's origin is its
// position, and children are held centred on that origin. Sprites, effects and debug drawings are
// built of composites.
#include "scripts/components/container.h"

namespace components {

class Composite : public Container {
public:
    static std::shared_ptr<Composite> create(ComponentParams& params);
    static std::shared_ptr<Composite> create(ComponentParams&& params = {}) { return create(params); }

    bool isComposite() const override { return true; }

    // A component or layout, centred on the origin until moved.
    void insert(const ComponentPtr& child, const InsertParams* insertParams = nullptr);
    // Moves the child's centre to the origin, then holds it.
    void _insertComponent(const ComponentPtr& child, const platform::DisplayObjectPtr& displayObject,
                          const InsertParams* insertParams) override;
    // Removes the children, then every display object of the composite.
    void remove() override;

protected:
    bool centresBackground() const override { return true; }

private:
    Composite() = default;
    friend class ComponentAPI;
};

}  // namespace components
