/*
 * A composite is a component over one platform group, and children enter it in two steps. insert
 * checks the child and calls its setParent, and the parent's hook _insertComponent then centres
 * the child and appends it. Removal detaches the composite from its parent before taking its
 * children and display objects down.
 */
#include "scripts/components/composite.h"

#include "platform/display/display_object.h"
#include "scripts/components/assertion.h"

namespace components {

std::shared_ptr<Composite> Composite::create(ComponentParams& params) {
    auto composite = make<Composite>();
    composite->display.primaryObject = std::make_shared<platform::Group>();
    initialize(*composite, params);
    return composite;
}

void Composite::insert(const ComponentPtr& child, const InsertParams* insertParams) {
    require(child && (child->isComponent() || child->isLayout()),
            "A composite can only have a component or layout inserted into it.");
    child->setParent(shared_from_this(), insertParams);
}

void Composite::_insertComponent(const ComponentPtr& child, const platform::DisplayObjectPtr& displayObject,
                                 const InsertParams*) {
    // Both coordinates are zeroed before the child joins the group, so a child that was at (40,
    // 25) starts on the origin.
    child->setX(0);
    child->setY(0);
    append({child, nullptr}, displayObject);
}

void Composite::remove() {
    if (ComponentPtr parent = getParent()) {
        if (Container* container = parent->asContainer()) container->removeChild(*this);
        clearParent();
    }
    // The children go first, while the group that holds them still exists.
    removeChildren();
    if (object().isOnDisplay()) object().removeSelf();
    for (auto& [name, object] : display.objects)
        if (object && object->isOnDisplay()) object->removeSelf();
}

}  // namespace components
