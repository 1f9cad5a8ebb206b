#pragma once
// What an entity that others push into place offers the PUSH order: the side its pushers stand
// on, how far one push moves it, its bounds, whether it has gone far enough, and the push itself.
// The order finds it on the target entity by dynamic_cast.
#include <optional>
#include <string>

namespace engine {

// Map pixels; top < bottom and left < right.
struct PushBounds {
    double top = 0, right = 0, bottom = 0, left = 0;
};

class Pushable {
public:
    virtual ~Pushable() = default;
    // "north", "east", "south" or "west": where the pushers stand (the push moves the target the
    // other way); nothing while the target takes no pushes.
    virtual std::optional<std::string> pushDirection() const = 0;
    // Pixels one pusher moves the target per push.
    virtual double pushBucksPerVegan() const = 0;
    virtual PushBounds getBounds() const = 0;
    virtual bool inFinalPosition() const = 0;
    virtual void push(double dx, double dy) = 0;
};

}  // namespace engine
