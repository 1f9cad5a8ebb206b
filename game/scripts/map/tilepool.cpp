/*
 * Turns tile records into pictures on screen and recycles them as tiles come into and leave view.
 * A record goes through makeTile first, which yields the plain id, the pool key and the
 * orientation; place then gets a picture through getImage, and release hides it and files it under
 * its layout and key. The record's image pointer is the shown state, so place and release do
 * nothing when repeated. Layout, key and tileInfo must be set before place, and layout and key
 * must stay unchanged until release.
 */
#include "scripts/map/tilepool.h"

#include "scripts/components/animation.h"
#include "scripts/components/image.h"
#include "scripts/utils/value_text.h"

namespace map {

namespace {

// A missing key, null and a boolean false count as unset; other values, even 0 or the text
// "false", count as set.
bool isSet(const utils::Value& properties, const char* key) {
    auto found = properties.find(key);
    return found != properties.end() && !(found->is_boolean() && !found->get<bool>()) && !found->is_null();
}

// Text is accepted because properties may be saved as strings: "0.5" gives 0.5, while text that
// does not start with a number throws inside std::stod and gives the fallback.
double number(const utils::Value& properties, const char* key, double fallback) {
    auto found = properties.find(key);
    if (found == properties.end()) return fallback;
    if (found->is_number()) return found->get<double>();
    if (found->is_string()) {
        try {
            return std::stod(found->get<std::string>());
        } catch (const std::exception&) {
            return fallback;
        }
    }
    return fallback;
}

// Without properties of its own the sequence is one frame, the tile's own. Entries of
// animationFrames that are not numbers are skipped.
components::ComponentPtr makeAnimation(const TileRecord& record) {
    const utils::Value& p = record.tileInfo->properties;
    components::AnimationSequence sequence;
    sequence.name = std::string("animation");
    sequence.count = static_cast<int>(number(p, "animationCount", 1));
    sequence.start = static_cast<int>(number(p, "animationStart", record.tileInfo->frameIndex));
    sequence.time = number(p, "animationTime", 0);
    sequence.loopCount = static_cast<int>(number(p, "animationLoopCount", 0));
    if (auto dir = p.find("animationLoopDirection"); dir != p.end() && dir->is_string()) sequence.loopDirection = dir->get<std::string>();
    if (auto frames = p.find("animationFrames"); frames != p.end() && frames->is_array())
        for (const auto& f : *frames)
            if (f.is_number()) sequence.frames.push_back(f.get<int>());
    components::AnimationParams params;
    params.sheet = record.tileInfo->imageSheet;
    params.sequences = std::vector<components::AnimationSequence>{sequence};
    if (record.color) params.color = *record.color;
    auto animation = components::Animation::create(params);
    animation->play();
    return animation;
}

}  // namespace

void TilePool::makeTile(TileRecord& record) {
    // Decoding must happen once per record: the next line drops the flags from the gid, so a
    // second call would find no flips and reset the orientation.
    const TileFlags flags = decodeGid(record.gid);
    record.gid = flags.id;
    record.flipH = flags.flipH;
    record.flipV = flags.flipV;
    record.flipD = flags.flipD;
    record.terrainOrder = terrainOrder(flags);
    if (record.color) record.color = utils::Color(*record.color).components();
    record.tilePoolKey = std::to_string(record.gid);
    if (record.color)
        for (double c : *record.color) record.tilePoolKey += "." + utils::valueText(utils::Value(c));
    record.orientation = tileOrientation(flags);
}

components::ComponentPtr TilePool::getImage(TileRecord& record) {
    components::ComponentPtr image;
    const bool animated = isSet(record.tileInfo->properties, "animated");
    if (auto pool = unusedTileImages_.find(poolSlot(record)); pool != unusedTileImages_.end() && !pool->second.empty()) {
        image = std::move(pool->second.back());
        pool->second.pop_back();
        // A reused picture is still in its layout, where later tiles may have been inserted above
        // it; a new one is inserted below instead.
        image->toFront();
    } else {
        if (animated) {
            image = makeAnimation(record);
        } else {
            components::ImageParams params;
            params.sheet = record.tileInfo->imageSheet;
            params.frame = record.tileInfo->frameIndex;
            params.width = record.width;
            params.height = record.height;
            if (record.color) params.color = *record.color;
            image = components::Image::create(params);
        }
        record.layout->insert(image);
    }
    // Angle and scale are set on reuse too, since the pool key holds no flips: a plain tile 7 may
    // get the picture last used by a flipped one.
    image->setAngle(record.orientation.rotation);
    if (animated) {
        const double w = image->getPhysicsBody()->width(), h = image->getPhysicsBody()->height();
        // An animation is created without a size, so scale fits it to the cell: a 32 wide body in
        // a 64 wide cell with xScale -1 gets -2. A zero size would divide by zero, so then only
        // the flip applies.
        image->setXScale(w > 0 ? record.width / w * record.orientation.xScale : record.orientation.xScale);
        image->setYScale(h > 0 ? record.height / h * record.orientation.yScale : record.orientation.yScale);
    } else {
        image->setXScale(record.orientation.xScale);
        image->setYScale(record.orientation.yScale);
    }
    image->setX(record.x);
    image->setY(record.y);
    record.image = image;
    return image;
}

void TilePool::place(TileRecord& record) {
    if (record.remove || record.image) return;
    getImage(record)->setVisible(true);
}

void TilePool::release(TileRecord& record) {
    if (!record.image) return;
    record.image->setVisible(false);
    unusedTileImages_[poolSlot(record)].push_back(std::move(record.image));
    record.image.reset();
}

std::size_t TilePool::pooledImages() const {
    std::size_t n = 0;
    for (const auto& [key, list] : unusedTileImages_) n += list.size();
    return n;
}

}  // namespace map
