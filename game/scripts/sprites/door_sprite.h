#pragma once
// A door piece's look: one animation of its type and subtype, with the sequences "open", "close"
// and "destroy", each played once. It follows its piece: when the piece opens or is destroyed the
// piece's bodies go inactive (and an open or broken metal or wood gate lies flat beneath the
// characters of its layer); when it closes they are active again and it is sorted like any
// sprite. Every piece plays its open or close sequence once when it is first drawn.
//
// A type or subtype without a look (a content error) shows nothing, and is warned about. Sliding
// doors have no breaking frames: destroyed, they slide open.
#include <memory>
#include <optional>
#include <string>

#include "scripts/components/animation.h"
#include "scripts/engine/sprite.h"

namespace sprites {

class DoorSprite : public engine::Sprite {
public:
    static constexpr const char* OPEN = "open";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* DESTROY = "destroy";

    explicit DoorSprite(engine::SpriteParams params);

    void frame4realz(int frameNbr) override;

    // True once the broken look has started.
    bool destroyed = false;
    // The open state last shown; unset until the first frame.
    std::optional<bool> open;
    // Null for a piece without a look.
    std::shared_ptr<components::Animation> look;

private:
    struct Made {
        std::shared_ptr<components::Animation> animation;
        std::optional<double> offsetX, offsetY;
    };
    static Made make(const engine::SpriteParams& params);
    DoorSprite(engine::SpriteParams params, Made made);
    void show(const char* sequence);
    bool liesFlatWhenOpen() const;
};

}  // namespace sprites
