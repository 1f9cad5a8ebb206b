#pragma once
// The drawing of one alert: a dim backdrop over the whole window, a centred panel with the
// title, the wrapped message and the buttons, one of them highlighted (the keyboard's and the
// controller's choice) and one possibly held down by a touch. Buttons sit in one row, in list
// order from the left, when their captions fit; otherwise they stack from the top. Objects are
// named "alert", "alert.backdrop", "alert.panel", "alert.title", "alert.message",
// "alert.button1", ... so tests and tools can find them. Indices here count from 0.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/display_resources.h"
#include "platform/display/shapes.h"
#include "platform/display/text.h"

namespace platform {

struct AlertContent {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

class AlertPanel {
public:
    static constexpr double MAX_WIDTH = 280.0;
    static constexpr double MARGIN = 16.0;  // kept free around the panel
    static constexpr double PADDING = 14.0;
    static constexpr double GAP = 8.0;
    static constexpr double BUTTON_HEIGHT = 30.0;
    static constexpr double TITLE_SIZE = 17.0;
    static constexpr double MESSAGE_SIZE = 14.0;
    static constexpr double BUTTON_SIZE = 15.0;

    // Builds the alert on top of `layer`, laid out in `visible` (content units).
    AlertPanel(Group& layer, DisplayResourcesPtr resources, const AlertContent& content, const Rect& visible);
    ~AlertPanel();
    AlertPanel(const AlertPanel&) = delete;
    AlertPanel& operator=(const AlertPanel&) = delete;

    // Centres the panel again and stretches the backdrop over a new visible area.
    void layout(const Rect& visible);

    std::size_t buttonCount() const { return buttons_.size(); }
    // The button under a content point.
    std::optional<std::size_t> buttonAt(Point content) const;
    std::size_t highlighted() const { return highlighted_; }
    void setHighlighted(std::size_t index);
    std::optional<std::size_t> pressed() const { return pressed_; }
    void setPressed(std::optional<std::size_t> index);
    bool stacked() const { return stacked_; }

    const GroupPtr& group() const { return group_; }
    DisplayObject& backdrop() const { return *backdrop_; }
    const Rectangle& button(std::size_t index) const { return *buttons_.at(index).background; }

private:
    struct Button {
        std::shared_ptr<Rectangle> background;
        std::shared_ptr<Text> caption;
    };
    void paintButtons();

    GroupPtr group_;
    std::shared_ptr<Rectangle> backdrop_;
    GroupPtr panel_;
    std::shared_ptr<Rectangle> panelBackground_;
    std::vector<Button> buttons_;
    std::size_t highlighted_ = 0;
    std::optional<std::size_t> pressed_;
    bool stacked_ = false;
};

}  // namespace platform
