#pragma once
// What a widget offers the focus manager to be driven by it: showing and hiding its focus look,
// answering focus events (the directions adjust it, "trigger" presses it), and the geometry the
// manager needs to skip hidden widgets and scroll them into view.
#include <memory>
#include <string>

#include "scripts/components/component_api.h"

namespace controls {

enum class FocusEventType { UP, DOWN, LEFT, RIGHT, TRIGGER };

// "up", "down", "left", "right", "trigger".
const char* focusEventTypeName(FocusEventType type);

struct FocusEvent {
    std::string name = "focusEvent";
    FocusEventType type = FocusEventType::TRIGGER;
};

class Focusable {
public:
    virtual ~Focusable() = default;

    virtual void focus() = 0;
    virtual void unfocus() = 0;
    virtual void focusListener(const FocusEvent& event) = 0;
    // Hidden widgets are skipped by navigation.
    virtual bool isVisible() const = 0;
    // In the coordinates of the parent layout, for scrolling into view.
    virtual double getTop() const = 0;
    virtual double getBottom() const = 0;
    // The layout that holds the widget.
    virtual components::ComponentPtr getParent() const = 0;
};

using FocusablePtr = std::shared_ptr<Focusable>;

}  // namespace controls
