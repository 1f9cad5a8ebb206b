/*
 * Turns frame times into a small on-screen box of frame rate and texture memory. While shown, the
 * monitor's frame listener feeds every frame to the counter, which returns figures once per 30
 * frames; only then are the two text lines rewritten. A repeated show or hide returns at once.
 */
#include "scripts/utils/fps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/display/renderer.h"
#include "platform/display/shapes.h"
#include "platform/runtime/runtime.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"

namespace utils {

std::optional<FpsCounter::Display> FpsCounter::frame(double nowMs, double textureBytes) {
    const double frameMs = nowMs - previousMs_;
    previousMs_ = nowMs;
    // A 16 ms frame gives floor(1000 / 16) = 62.
    const int rate = frameMs > 0 ? static_cast<int>(std::floor(1000.0 / frameMs)) : previousRate_;
    previousRate_ = rate;
    ring_[static_cast<std::size_t>(slot_)] = rate;
    slot_ = (slot_ + 1) % RING_SIZE;
    const int lowest = *std::min_element(ring_.begin(), ring_.end());

    std::optional<Display> display;
    // True on the very first frame too, when the sums are still empty, so the box starts with
    // zeros. The sums are read before this frame is added: the average covers the 30 frames before
    // it, while the lowest rate already includes it.
    if (frames_ % RING_SIZE == 0) {
        display = Display{static_cast<int>(rateSum_ / RING_SIZE), lowest,
                          static_cast<int>(std::floor(memorySum_ / RING_SIZE))};
        rateSum_ = 0;
        memorySum_ = 0;
    }
    rateSum_ += rate;
    memorySum_ += textureBytes / 1000000.0;
    ++frames_;
    return display;
}

void FpsMonitor::show() {
    if (box_) return;
    counter_ = {};
    box_ = runtime_.stage().top()->make<platform::Group>();
    box_->name = "fpsMonitor";
    box_->setPosition(Screen::right() - WIDTH / 2, Screen::top() + TOP_OFFSET + HEIGHT / 2);
    auto background = box_->make<platform::Rectangle>(WIDTH, HEIGHT);
    background->setFill(platform::Color{0, 0, 0, 1});
    background->setAlpha(175.0 / 255.0);

    auto line = [this](const char* text, double size, double height, double y) {
        platform::TextOptions options;
        options.text = text;
        options.font = Fonts::fontFile(Fonts::defaultFont);
        options.fontSize = size;
        options.width = WIDTH - 2 * PADDING;
        options.height = height;
        options.align = platform::TextAlign::center;
        auto made = std::make_shared<platform::Text>(runtime_.resources(), options);
        made->setFill(platform::Color{1, 1, 1, 1});
        made->setPosition(0, y);
        box_->insert(made);
        return made;
    };
    // Offsets run from the box's centre: top is -17.5 + 3 = -14.5, which puts the memory line at
    // -8.5 and the rate line at 5.5.
    const double top = -HEIGHT / 2 + PADDING;
    memoryLine_ = line("0/10", 10, 12, top + 6);
    rateLine_ = line("0", 14, 16, top + 12 + 8);

    frames_ = runtime_.onFrame([this](const platform::FrameEvent&) {
        const auto display = counter_.frame(runtime_.milliseconds(),
                                            static_cast<double>(runtime_.renderer().textureMemoryBytes()));
        if (!display) return;
        rateLine_->setText("FPS: " + std::to_string(display->averageRate) + "(min: " +
                           std::to_string(display->lowestRate) + ")");
        memoryLine_->setText("Mem: " + std::to_string(display->averageMemoryMb) + " mb");
    });
}

void FpsMonitor::hide() {
    if (!box_) return;
    // The listener goes first, because it dereferences both lines.
    frames_ = {};
    box_->removeSelf();
    box_.reset();
    memoryLine_.reset();
    rateLine_.reset();
}

}  // namespace utils
