/*
 * Shows short messages that fade out near the bottom of the screen, with an optional picture
 * beside or behind the text. The string and record forms of show are turned into ToastOptions and
 * end in one overload, which measures the text, sizes a layout, fills it and starts the fade. The
 * fade's completion callback owns the toast, while a list kept with the running game holds weak
 * pointers for shown() to read.
 */
#include "scripts/controls/toast.h"

#include <algorithm>

#include "platform/transition/easing.h"
#include "scripts/components/assertion.h"
#include "scripts/components/display_services.h"
#include "scripts/components/image.h"
#include "scripts/components/text.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"
#include "scripts/utils/running_game.h"

namespace controls::Toast {

namespace {

// Lives with the running game, not in globals, so the toast list and the width limit belong to
// that game. The pointers are weak so that being listed does not prolong a toast's life.
struct State {
    std::vector<std::weak_ptr<components::AbsoluteLayout>> toasts;
    std::optional<double> maxWidth;  // fixed by the screen of the first toast
};

State& state() { return utils::runningGame().state<State>(); }

std::vector<std::weak_ptr<components::AbsoluteLayout>>& liveToasts() { return state().toasts; }

// A missing key and a value of another type both give nothing, so a width written as a string is
// treated as not given.
std::optional<double> number(const utils::Value& record, const char* key) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

}  // namespace

// Computed on the first call and then reused, so a later change of screen width does not alter it.
// For a screen 480 wide and a margin of 20 it would be 440.
double maxWidth() {
    std::optional<double>& width = state().maxWidth;
    if (!width) width = utils::Screen::width() - 2 * HORIZONTAL_MARGIN;
    return *width;
}

void show(const std::string& message, double displayTime) { show(ToastOptions{.message = message}, displayTime); }

// Fields of the wrong type are skipped without an error. An image lacking a numeric width or
// height is still passed on, and the typed overload rejects it.
void show(const utils::Value& options, double displayTime) {
    if (options.is_string()) return show(options.get<std::string>(), displayTime);
    components::require(options.is_object(), "The first argument to Toast.show must be a string or a table.");
    ToastOptions parsed;
    if (const auto it = options.find("message"); it != options.end() && it->is_string())
        parsed.message = it->get<std::string>();
    if (const auto it = options.find("image"); it != options.end() && it->is_object()) {
        ToastImage image;
        if (const auto file = it->find("file"); file != it->end() && file->is_string())
            image.file = file->get<std::string>();
        image.width = number(*it, "width");
        image.height = number(*it, "height");
        if (const auto color = it->find("color"); color != it->end() && color->is_array()) {
            utils::ColorList list;
            for (const auto& c : *color)
                if (c.is_number()) list.push_back(c.get<double>());
            image.color = list;
        }
        if (const auto ignore = it->find("ignore"); ignore != it->end() && ignore->is_boolean())
            image.ignore = ignore->get<bool>();
        parsed.image = image;
    }
    show(parsed, displayTime);
}

void show(const ToastOptions& options, double displayTime) {
    const double limit = maxWidth();
    double mw = std::min(utils::TextUtil::getWidth(options.message, FONT_SIZE, FONT), limit);
    const ToastImage* image = options.image ? &*options.image : nullptr;
    // Both sizes are dereferenced below, so this check has to come first.
    if (image)
        components::require(image->width && image->height, "A toast's image needs a width and a height.");
    // Without an image the message gets the same margin on the right as on its left, as it does
    // beside an ignored image; sized by its content alone the text would run into the frame.
    std::optional<double> toastWidth = mw + 2 * HORIZONTAL_PADDING, toastHeight;
    if (image) {
        const double iw = *image->width;
        if (!image->ignore) {
            // Beside an image there are three paddings: left, between and right. With a limit of
            // 300, padding 10, an image 50 wide and a message of 280, the sum is 360, so the
            // message shrinks to 220 and the toast is exactly 300 wide.
            if (mw + iw + 3 * HORIZONTAL_PADDING > limit) mw = limit - iw - 3 * HORIZONTAL_PADDING;
            toastWidth = mw + iw + 3 * HORIZONTAL_PADDING;
        } else {
            // An ignored image takes no room from the text; the two may overlap, and the wider one
            // sets the width.
            toastWidth = std::max(mw, iw) + 2 * HORIZONTAL_PADDING;
        }
    }
    // Measured only now, because a narrower message wraps onto more lines and grows taller.
    const double mh = utils::TextUtil::getHeight(options.message, mw, FONT_SIZE, FONT);
    // Stays unset without an image, so the uses of toastHeight below that dereference it are all
    // guarded by the image check.
    if (image) toastHeight = std::max(mh, *image->height) + 2 * VERTICAL_PADDING;

    components::LayoutParams lp;
    lp.width = toastWidth;
    lp.height = toastHeight;
    auto layout = components::AbsoluteLayout::create(lp);
    if (platform::Stage* stage = components::services::stage()) stage->top()->insert(layout->display.primaryObject);

    if (image) {
        components::ImageParams ip;
        ip.file = image->file;
        ip.width = image->width;
        ip.height = image->height;
        ip.right = *toastWidth - HORIZONTAL_PADDING;
        ip.y = *toastHeight / 2;
        if (image->color) ip.color = *image->color;
        ip.parent = layout;
        components::Image::create(ip);
    }

    components::TextParams tp;
    tp.text = options.message;
    tp.font = std::string(FONT);
    tp.fontSize = FONT_SIZE;
    tp.color = utils::ColorList{255, 255, 255};
    tp.highlightColor = utils::ColorList{0, 0, 0};
    tp.shadowColor = utils::ColorList{0, 0, 0, 0};
    tp.width = mw;
    tp.height = mh;
    tp.left = HORIZONTAL_PADDING;
    if (image) tp.y = *toastHeight / 2;
    else tp.top = 0;
    tp.parent = layout;
    components::Text::create(tp);

    // Made last because its size is read from the layout, then sent behind the text and image. It
    // overhangs by one padding on every side: with padding 10, a layout 200 wide gets a background
    // from -10 to 210.
    components::ImageParams bg;
    bg.file = BACKGROUND_IMAGE;
    bg.width = layout->getWidth() + 2 * HORIZONTAL_PADDING;
    bg.height = layout->getHeight() + 2 * VERTICAL_PADDING;
    bg.left = -HORIZONTAL_PADDING;
    bg.top = -VERTICAL_PADDING;
    bg.parent = layout;
    components::Image::create(bg)->toBack();

    layout->setX(utils::Screen::centerX());
    layout->setY(utils::Screen::height() - BOTTOM_MARGIN - mh);

    auto& toasts = liveToasts();
    // Drops entries whose toast has already been freed, so the list does not gather dead pointers.
    std::erase_if(toasts, [](const auto& t) { return t.expired(); });
    toasts.push_back(layout);
    components::ComponentTransitionParams fade;
    fade.alpha = 0;
    fade.time = displayTime;
    // This curve starts very slowly: halfway through displayTime the alpha is still about 0.97, so
    // the message stays readable and vanishes near the end.
    fade.easing = platform::easing::inExpo;
    // The transition holds the toast until its fade is done.
    fade.onComplete = [layout] {
        layout->remove();
        // The captured pointer keeps this toast from being expired here, so its own entry has to
        // be matched by comparison.
        std::erase_if(liveToasts(), [&](const auto& t) { return t.expired() || t.lock() == layout; });
    };
    layout->setAlpha(1);
    layout->transitionTo(fade);
}

// A toast removed early can still be held by its fade, hence the isRemoved test besides the lock.
// The result runs from oldest to newest, and its pointers keep those toasts alive while the caller
// holds them.
std::vector<std::shared_ptr<components::AbsoluteLayout>> shown() {
    std::vector<std::shared_ptr<components::AbsoluteLayout>> out;
    for (const auto& weak : liveToasts())
        if (auto toast = weak.lock(); toast && !toast->isRemoved()) out.push_back(toast);
    return out;
}

}  // namespace controls::Toast
