/*
 * Assembles the composite pieces of the settings screens from texts, pictures, boxes and controls.
 * Sizes come from the current screen width and from measured text, so a piece fits the screen as
 * it was when built and does not follow later changes. Heading bands and option blocks are
 * completed before they join their parent, while slider groups join first and are positioned at
 * the end. The button pairs go through one shared maker that looks up the caption and names the
 * button.
 */
#include "scripts/scenes/option_parts.h"

#include <algorithm>

#include "scripts/controls/focus_manager.h"
#include "scripts/controls/linearlayout.h"
#include "scripts/scenes/common.h"
#include "scripts/scenes/menu_parts.h"
#include "scripts/scenes/menu_scene.h"
#include "scripts/services/strings.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"
#include "scripts/utils/text.h"

namespace scenes::parts {

namespace {
constexpr double HEADING_SIZE = 20;
constexpr double HEADING_INSET = 5;
constexpr double OPTION_MARGIN = 5;
// The row that holds the name and the check box. It equals CHECK_SIZE, so the description, which
// starts at 25 + 5 = 30, begins right where the check box ends.
constexpr double OPTION_NAME_HEIGHT = 25;
constexpr double OPTION_NAME_SIZE = 20;
constexpr double OPTION_DESCRIPTION_SIZE = 12;
constexpr double CHECK_SIZE = 25;
constexpr double EDGE_MARGIN = 10;
constexpr double SETTINGS_SLIDER_INSET = 40;
const components::ColorList WHITE{255, 255, 255};
const components::ColorList BLACK{0, 0, 0};
const components::ColorList NO_SHADOW{0, 0, 0, 0};
}  // namespace

// The text is measured first because the band and the picture take their height from it. Text 24
// tall gives a band of 34 with the text starting at 5, which leaves 5 above and 5 below.
std::shared_ptr<components::AbsoluteLayout> headingBand(const components::ComponentPtr& parent, const std::string& text) {
    const double W = utils::Screen::width();
    const double textHeight = utils::TextUtil::getHeight(text, W, HEADING_SIZE, utils::Fonts::defaultFont);
    components::LayoutParams band;
    band.width = W;
    band.height = textHeight + 2 * HEADING_INSET;
    // Created without a parent on purpose; it joins one only after its children are in.
    auto layout = components::AbsoluteLayout::create(band);
    components::ImageParams picture;
    picture.file = SECTION_HEADER_IMAGE;
    picture.width = W;
    picture.height = textHeight + 2 * HEADING_INSET;
    picture.left = 0;
    picture.top = 0;
    picture.parent = layout;
    components::Image::create(picture);
    components::TextParams heading;
    heading.text = text;
    heading.font = std::string(utils::Fonts::titleFont);
    heading.fontSize = HEADING_SIZE;
    heading.align = "left";
    heading.width = W;
    heading.height = textHeight;
    heading.color = WHITE;
    heading.highlightColor = BLACK;
    heading.shadowColor = NO_SHADOW;
    heading.left = 0;
    heading.top = HEADING_INSET;
    heading.parent = layout;
    name(*components::Text::create(heading), "heading");
    // Joins its parent whole, so a list stacks it by its full height.
    layout->setParent(parent);
    return layout;
}

// Nests a linear layout in a scroll view and returns the inner one, so whatever the caller adds is
// stacked and scrolls. The outer view carries the name.
std::shared_ptr<components::LayoutAPI> scrollingList(const components::ComponentPtr& parent, double top, double height) {
    const double W = utils::Screen::width();
    components::ScrollLayoutParams scroll;
    scroll.parent = parent;
    scroll.left = 0;
    scroll.top = top;
    scroll.width = W;
    scroll.height = height;
    // As wide as the view itself, so there is nothing to reach sideways.
    scroll.scrollWidth = W;
    scroll.horizontalScrollDisabled = true;
    scroll.backgroundColor = components::ColorList{255, 255, 255, 0};
    auto view = components::ScrollLayout::create(scroll);
    name(*view, "scrollView");
    components::LinearLayoutParams list;
    list.parent = view;
    list.width = W;
    list.top = 0;
    return components::LinearLayout::create(list);
}

// Builds the block detached, back to front: the background box, then the name, the check box and
// the description. The caller gets the block and its switch, and reads the user's choice from the
// switch.
OptionBlock optionBlock(const components::ComponentPtr& list, const std::string& nameId, const std::string& descriptionId,
                        bool selected) {
    const double W = utils::Screen::width(), P = OPTION_MARGIN;
    const std::string description = services::StringsService::getString(descriptionId);
    const double descriptionHeight =
        utils::TextUtil::getHeight(description, W, OPTION_DESCRIPTION_SIZE, utils::Fonts::defaultFont);
    OptionBlock block;
    block.layout = components::AbsoluteLayout::create();
    name(*block.layout, nameId);
    controls::setScrollParent(block.layout);
    // Drawn first so that the texts and the check box lie over it. A description 14 tall gives 25
    // + 14 + 15 = 54; the description then spans 30 to 44 and leaves 10 free beneath.
    box(block.layout, W, OPTION_NAME_HEIGHT + descriptionHeight + 3 * P, 0, 0, OPTION_BACKGROUND);

    components::TextParams title;
    title.text = services::StringsService::getString(nameId);
    title.font = std::string(utils::Fonts::defaultFont);
    title.fontSize = OPTION_NAME_SIZE;
    title.left = P;
    title.top = P;
    title.parent = block.layout;
    components::Text::create(title);

    controls::SwitchParams check;
    check.backgrounds =
        controls::SwitchBackgrounds{.selected = controls::CHECK_SELECTED_IMAGE, .unselected = controls::CHECK_UNSELECTED_IMAGE};
    check.width = CHECK_SIZE;
    check.height = CHECK_SIZE;
    check.selected = selected;
    // On a screen 480 wide this is 450, so the box ends at 475, one margin short of the edge.
    check.left = W - P - CHECK_SIZE;
    check.top = P;
    check.parent = block.layout;
    block.check = controls::Switch::create(check);
    // The suffix keeps the check box apart from its block, which carries the bare id.
    name(*block.check->getLayout(), nameId + ".check");

    components::TextParams text;
    text.text = description;
    text.font = std::string(utils::Fonts::longTextFont);
    text.fontSize = OPTION_DESCRIPTION_SIZE;
    text.align = "left";
    text.width = W - 2 * P;
    text.height = descriptionHeight;
    text.left = P;
    text.top = OPTION_NAME_HEIGHT + P;
    text.parent = block.layout;
    components::Text::create(text);
    // Joins the list last, when its full height is settled, so the list can stack the next block
    // beneath it.
    block.layout->setParent(list);
    return block;
}

// Places the slider from the caption's real bottom edge, so the caption has to be created first.
// Both sit in a layout of their own, which is then moved as one piece.
SliderGroup sliderGroup(SliderGroupParams params) {
    namespace Screen = utils::Screen;
    SliderGroup group;
    components::LayoutParams p;
    p.parent = params.parent;
    group.layout = components::AbsoluteLayout::create(p);
    name(*group.layout, params.caption);
    components::TextParams caption;
    caption.text = params.caption;
    caption.font = std::string(utils::Fonts::defaultFont);
    caption.fontSize = params.captionSize;
    caption.color = WHITE;
    caption.highlightColor = BLACK;
    caption.shadowColor = NO_SHADOW;
    // Half the slider's width, in the group's own coordinates, centres the caption over the
    // slider.
    caption.x = params.sliderWidth / 2;
    caption.top = 0;
    caption.parent = group.layout;
    auto text = components::Text::create(caption);
    // Width, position and parent are overwritten whatever the caller put there; the other slider
    // settings pass through unchanged.
    params.slider.width = params.sliderWidth;
    params.slider.left = 0;
    // A caption ending at 18 with an overlap of 4 puts the slider's top at 14. A larger overlap
    // moves it further up.
    params.slider.top = text->getBottom() - params.overlap;
    params.slider.parent = group.layout;
    group.slider = controls::Slider::create(params.slider);
    name(*group.slider->getLayout(), params.caption + ".slider");
    // With the screen's centre at 240 and a slider 200 wide the group starts at 140, so the slider
    // runs from 140 to 340.
    group.layout->setLeft(Screen::centerX() - params.sliderWidth / 2);
    group.layout->setTop(params.top);
    return group;
}

// Takes both left edges from the two-button row: 70 and 310 on a screen 480 wide. Whether Cancel
// is the back button is left to the caller, since not each screen wants that.
SaveCancelRow saveCancelRow(const components::ComponentPtr& parent, double top, std::function<void()> onSave,
                            std::function<void()> onCancel, bool cancelIsBack) {
    const double W = utils::Screen::width();
    return {.save = captionedButton(parent, "buttons.save", std::move(onSave), buttonRowLeft(W, 2, 0), top),
            .cancel = captionedButton(parent, "buttons.cancel", std::move(onCancel), buttonRowLeft(W, 2, 1), top,
                                      cancelIsBack)};
}

SaveCancelRow headedSaveCancel(const components::ComponentPtr& layout, const std::string& heading,
                               std::function<void()> onSave, std::function<void()> onCancel) {
    namespace Screen = utils::Screen;
    // The band must be placed before its bottom is read, as the buttons' top is derived from it.
    auto band = headingBand(layout, heading);
    band->setLeft(0);
    band->setTop(Screen::top());
    const double top = band->getBottom() + EDGE_MARGIN;
    return {.save = captionedButton(layout, "buttons.save", std::move(onSave),
                                    Screen::right() - EDGE_MARGIN - SceneCommon::COMMON_BUTTON_DEFAULTS.width, top),
            .cancel = captionedButton(layout, "buttons.cancel", std::move(onCancel), Screen::left() + EDGE_MARGIN, top, true)};
}

// Taking the shorter side gives the same width in either orientation: 480 by 320 and 320 by 480
// both give 280.
double settingsSliderWidth() { return std::min(utils::Screen::width(), utils::Screen::height()) - SETTINGS_SLIDER_INSET; }

controls::ButtonPtr captionedButton(const components::ComponentPtr& parent, const std::string& captionId,
                                    std::function<void()> listener, double left, double top, bool isBack) {
    controls::ButtonPtr button = SceneCommon::renderCommonButton({.caption = services::StringsService::getString(captionId),
                                                                  .listener = std::move(listener),
                                                                  .parent = parent,
                                                                  .left = left,
                                                                  .top = top,
                                                                  .isBack = isBack});
    // The name is the id and not the looked-up caption, so a search by name does not depend on the
    // wording.
    name(*button->getLayout(), captionId);
    return button;
}

}  // namespace scenes::parts
