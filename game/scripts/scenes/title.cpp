#include "scripts/scenes/title.h"

#include "platform/display/text.h"
#include "scripts/scenes/menu_background.h"
#include "scripts/utils/fonts.h"
#include "scripts/utils/screen.h"

namespace scenes {

void TitleScene::create(const platform::SceneEvent&) {
    namespace Screen = utils::Screen;
    addMenuBackground(view());
    auto title = view().make<platform::Text>(
        runtime_.resources(), platform::TextOptions{.text = "Hogsworth",
                                                    .font = utils::Fonts::fontFile(utils::Fonts::titleFont),
                                                    .fontSize = 56});
    title->name = "title";
    title->setPosition(Screen::centerX(), Screen::top() + Screen::height() * 0.4);
}

}  // namespace scenes
