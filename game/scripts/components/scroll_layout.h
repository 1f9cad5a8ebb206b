#pragma once
// A layout over the platform's scroll view: its children go into the scrolled content and move
// with it, shown only inside the view's area. Placed by its top-left corner like every layout.
// Its own remove takes its children down but leaves the view to the group that holds it.
#include <functional>

#include "platform/timer/timers.h"
#include "platform/widgets/scroll_view.h"
#include "scripts/components/layout_api.h"

namespace components {

struct ScrollLayoutParams : LayoutParams {
    // width and height (required) are the visible area.
    std::optional<double> scrollWidth, scrollHeight;
    std::optional<double> topPadding, bottomPadding, leftPadding, rightPadding;
    std::optional<ColorList> backgroundColor;  // white when unset
    bool hideBackground = false;
    bool hideScrollBar = false;
    bool horizontalScrollDisabled = false, verticalScrollDisabled = false;
    bool isLocked = false;
    std::optional<double> friction;
    std::function<void(const platform::ScrollEvent&)> listener;
    // The scroll bar stays shown from 100 ms after construction on.
    bool alwaysShowScrollbar = false;
};

struct ScrollOptions {
    std::optional<double> x, y;  // content offsets: y = -t brings content point t to the top
    double time = 0.0;           // milliseconds; 0 jumps
    std::function<void()> onComplete;
};

inline constexpr double SCROLL_BAR_SHOW_DELAY_MS = 100.0;

class ScrollLayout : public LayoutAPI {
public:
    // Throws std::invalid_argument for a visible area that is not positive.
    static std::shared_ptr<ScrollLayout> create(ScrollLayoutParams& params);
    static std::shared_ptr<ScrollLayout> create(ScrollLayoutParams&& params) { return create(params); }

    // The content's offset: (0, 0) at rest, negative once scrolled down or right.
    platform::Point getContentPosition() const;
    // The height of the visible area.
    double getTotalHeight() const;
    void scrollToPosition(const ScrollOptions& options);
    platform::ScrollView& scrollView() const;

protected:
    platform::Group& contentGroup() const override;

private:
    ScrollLayout() = default;
    friend class ComponentAPI;
    // The delayed showing of the scroll bar ends with the layout.
    std::unique_ptr<platform::TimerScope> timers_;
};

}  // namespace components
