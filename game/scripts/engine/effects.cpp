#include "scripts/engine/effects.h"

#include <memory>
#include <set>
#include <string>

#include "scripts/components/animation.h"
#include "scripts/components/display_services.h"
#include "scripts/components/scope.h"
#include "scripts/engine/world.h"
#include "scripts/utils/log.h"
#include "scripts/utils/running_game.h"

namespace engine::Effects {

namespace {

// One effect's sheet and sequence, and where it sits: `lift` times 32 px per unit of scale
// below the point (negative: above it).
struct Kind {
    const char* file;
    double frameWidth, frameHeight;
    int frames;
    double sheetWidth, sheetHeight;
    const char* sequence;
    double time;
    double scale;
    double lift;
};

const Kind DUST_PUFF{"images/effects/dust_puff.png", 64, 64, 90, 512, 1024, "puff", DUST_PUFF_ANIMATION_TIME, 2, 1};
const Kind EXPLOSION{"images/effects/explosion.png", 128, 128, 64, 1024, 1024, "explosion", EXPLOSION_ANIMATION_TIME, 1, -1};
const Kind HEALING{"images/effects/healing.png", 64, 64, 8, 512, 64, "heal", HEALING_ANIMATION_TIME, 1.5, 0};

struct State {
    // Removals of effects played while no World runs.
    std::unique_ptr<components::Scope> scope;
    std::set<std::string> missingSheets;  // already warned about
};

State& state() { return utils::runningGame().state<State>(); }

components::Scope& removalScope() {
    if (World::getMap()) return World::scope();
    State& s = state();
    if (!s.scope) s.scope = std::make_unique<components::Scope>();
    return *s.scope;
}

// The sheet over the image, or over an image of the declared size that draws nothing when the
// file cannot be read, so the effect still plays and ends on time.
platform::ImageSheetPtr sheetOf(const Kind& kind) {
    const platform::ImageSheetOptions options{.frameWidth = kind.frameWidth,
                                              .frameHeight = kind.frameHeight,
                                              .numFrames = kind.frames,
                                              .sheetContentWidth = kind.sheetWidth,
                                              .sheetContentHeight = kind.sheetHeight};
    std::optional<platform::PixelSize> pixels = components::services::resources()->images().pixelSize(kind.file);
    if (!pixels) {
        if (state().missingSheets.insert(kind.file).second)
            utils::log.warn(std::string("The effect sheet ") + kind.file + " cannot be read; the effect plays without pixels.");
        pixels = platform::PixelSize{static_cast<int>(kind.sheetWidth), static_cast<int>(kind.sheetHeight)};
    }
    return std::make_shared<const platform::ImageSheet>(kind.file, *pixels, options);
}

// An effect on the display. Its removal timer's listener owns it, so it leaves the display when
// the timer fires and also when the timer's scope ends first.
class Playing {
public:
    explicit Playing(std::weak_ptr<components::Animation> animation) : animation_(std::move(animation)) {}
    ~Playing() { end(); }
    Playing(const Playing&) = delete;
    Playing& operator=(const Playing&) = delete;

    void end() {
        if (auto animation = animation_.lock()) animation->remove();
        animation_.reset();
    }

private:
    std::weak_ptr<components::Animation> animation_;
};

void play(const Kind& kind, const EffectParams& params) {
    components::ComponentPtr parent = params.parent;
    if (!parent)
        if (map::Map* tileMap = World::getMap()) parent = tileMap->getMapLayout();
    if (!parent) {
        utils::log.warn(std::string("The effect ") + kind.sequence + " was given no parent and no World runs; it is skipped.");
        return;
    }
    const double scale = params.scale.value_or(kind.scale);
    const double time = params.time.value_or(kind.time);
    const int loopCount = params.loopCount.value_or(1);

    components::AnimationParams a;
    a.sheet = sheetOf(kind);
    a.sequences = {{.name = std::string(kind.sequence), .start = 1, .count = kind.frames, .time = time, .loopCount = loopCount}};
    a.parent = parent;
    a.alpha = params.alpha.value_or(1);
    a.scale = scale;
    a.x = params.x;
    a.y = params.y + kind.lift * 32 * scale;
    auto animation = components::Animation::create(a);
    animation->play();
    auto playing = std::make_shared<Playing>(animation);
    removalScope().performWithDelay(time * loopCount, [playing](const platform::TimerEvent&) { playing->end(); });
}

}  // namespace

void dustPuff(const EffectParams& params) { play(DUST_PUFF, params); }
void explosion(const EffectParams& params) { play(EXPLOSION, params); }
void healing(const EffectParams& params) { play(HEALING, params); }

}  // namespace engine::Effects
