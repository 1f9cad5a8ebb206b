#pragma once
// A level's marker on the level chooser's map: its picture, swapped for the selected picture
// while it has the focus, over a square that hears touches. Touches pass on to the map beneath,
// so a drag that starts on a marker pans the map. Only a tap counts on a marker: a touch that
// never went further than TAP_DISTANCE from where it went down. A pan that comes back to lift
// over a marker has travelled, so the end of a pan never selects or launches a level.
#include <functional>
#include <map>
#include <memory>

#include "platform/display/touch_event.h"
#include "scripts/components/absolute_layout.h"
#include "scripts/components/image.h"
#include "scripts/controls/layout_focusable.h"

namespace scenes {

// How far a finger may move between going down and lifting for its touch to be a tap.
inline constexpr double TAP_DISTANCE = 10;

// How far each finger has gone from where it went down, heard over the whole screen without
// taking any touch. It must lie above what asks it, so it hears each event first.
class TouchTravel {
public:
    explicit TouchTravel(const components::ComponentPtr& parent);
    ~TouchTravel();
    TouchTravel(const TouchTravel&) = delete;
    TouchTravel& operator=(const TouchTravel&) = delete;

    // The finger of this event never went further than TAP_DISTANCE; false for a finger not seen
    // going down.
    bool isTap(const platform::TouchEvent& event) const;
    void destroy();

private:
    struct Finger {
        double startX = 0, startY = 0, furthest = 0;
    };
    std::shared_ptr<components::ComponentAPI> layer_;
    std::shared_ptr<std::map<int, Finger>> fingers_ = std::make_shared<std::map<int, Finger>>();
};

class OverworldMarker : public controls::LayoutFocusable, public std::enable_shared_from_this<OverworldMarker> {
public:
    struct Callbacks {
        std::function<void(OverworldMarker&)> focused, triggered;
        // A finger lifted over the marker; whether it was a tap is the caller's to ask.
        std::function<void(OverworldMarker&, const platform::TouchEvent&)> lifted;
    };
    // Centred on (x, y) of the map layer.
    static std::shared_ptr<OverworldMarker> create(const components::ComponentPtr& layer, int levelIndex, bool unlocked,
                                                   double x, double y, Callbacks callbacks);

    int levelIndex() const { return levelIndex_; }
    bool unlocked() const { return unlocked_; }
    bool selected() const { return selected_->isVisible(); }
    double centreX() const { return x_; }
    double centreY() const { return y_; }

    void focus() override;
    void unfocus() override;
    void focusListener(const controls::FocusEvent& event) override;

private:
    OverworldMarker() = default;

    int levelIndex_ = 0;
    bool unlocked_ = false;
    double x_ = 0, y_ = 0;
    Callbacks callbacks_;
    std::shared_ptr<components::Image> normal_, selected_;
};

}  // namespace scenes
