#pragma once
// The on-screen fire button. Beside a shown aim stick it is a touch band from the stick's centre
// to the right screen edge, above the centre, its icon at the band's bottom-left corner; without
// the aim stick it is a small round button where that stick would be.
#include <functional>
#include <memory>
#include <optional>

#include "platform/display/touch_event.h"
#include "scripts/components/component_api.h"

namespace components {
class AbsoluteLayout;
class Image;
class Rectangle;
}  // namespace components

namespace controls {

struct FireButtonParams {
    components::ComponentPtr parent;
    bool besideAimStick = true;
    double moveRadius = 0, aimRadius = 0;
    std::function<void()> onDown, onUp;
};

class FireButton {
public:
    explicit FireButton(FireButtonParams params);
    ~FireButton();
    FireButton(const FireButton&) = delete;
    FireButton& operator=(const FireButton&) = delete;

    // Places the button from the aim stick's centre (content units).
    void place(double aimX, double aimY);
    void show();
    void hide();
    void remove();
    bool isPressed() const { return heldTouch_.has_value(); }

    // The up image's centre in content units and its side, for the heads-up display.
    platform::Point upImageCentre() const;
    double imageSide() const { return imageSide_; }
    const std::shared_ptr<components::AbsoluteLayout>& view() const { return view_; }

private:
    bool handleTouch(const platform::TouchEvent& event);
    void showPressed(bool pressed);

    FireButtonParams params_;
    double touchWidth_ = 0, touchHeight_ = 0, imageSide_ = 0, bottomLine_ = 0;
    std::optional<int> heldTouch_;
    std::shared_ptr<components::AbsoluteLayout> view_;
    std::shared_ptr<components::Rectangle> touchArea_;
    std::shared_ptr<components::Image> upImage_, downImage_;
};

}  // namespace controls
