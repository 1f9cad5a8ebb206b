// The terrain pre-collision filters: each may let a body through a block for one step, by name
// or category of its entity, by speed, or one way only.
#include <cmath>

#include "scripts/map/map.h"

namespace map {

namespace {

std::string text(const utils::Value& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// Takes a number or a text that starts with one. Anything else counts as 0, and as a speed
// threshold 0 lets every body pass that moves along the axis.
double number(const utils::Value& v) {
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) {
        try {
            return std::stod(v.get<std::string>());
        } catch (const std::exception&) {
        }
    }
    return 0;
}

// A body that passed on speed keeps passing, pushed at 110 % of its velocity then, while its
// contacts follow within 15 frames.
bool continuePass(MapBodyInfo& info, const std::string& filter, platform::PhysicsBody& body, int frameNbr) {
    auto record = info.filteredCollisions.find(filter);
    if (record == info.filteredCollisions.end()) return false;
    // A record from frame 100 still holds at frame 114 and is erased at 115. Each contact in time
    // restarts the count.
    if (record->second.frameNbr > frameNbr - 15) {
        record->second.frameNbr = frameNbr;
        // The record keeps velocity per frame and 60 turns it back: a stored 5 gives 5 * 60 * 1.1
        // = 330. The stored value is left as it was, so the 10 % does not build up from contact to
        // contact.
        body.setLinearVelocity(record->second.xVelocity * 60 * 1.1, record->second.yVelocity * 60 * 1.1);
        return true;
    }
    info.filteredCollisions.erase(record);
    return false;
}

}  // namespace

// Judges the other body of the contact for one filter. It can only disable the contact, never
// restore it, so a filter that matches is not overruled by one that does not. Bodies without a
// sprite stay blocked.
void Map::applyTerrainFilter(const CollisionBlock& block, const std::string& filter, const utils::Value& parameter,
                             platform::PreCollisionEvent& event) {
    (void)block;
    platform::PhysicsBody other = event.other;
    MapBodyInfo* info = bodyInfo(other);
    if (!info || !info->sprite) return;
    MapSprite& sprite = *info->sprite;
    bool through = false;
    if (filter == "entityName") {
        through = sprite.getName() == text(parameter);
    } else if (filter == "notEntityName") {
        through = sprite.getName() != text(parameter);
    } else if (filter == "canFloat") {
        through = sprite.canFloat();
    } else if (filter == "entityCategory") {
        through = sprite.hasCategory(text(parameter));
    } else if (filter == "notEntityCategory") {
        through = !sprite.hasCategory(text(parameter));
    } else if (filter == "minXVelocity" || filter == "minYVelocity") {
        const platform::Point v = other.linearVelocity();
        const bool onX = filter == "minXVelocity";
        const double along = (onX ? v.x : v.y) / 60;
        if (along == 0) {
            // Called for its push alone: a body at rest on the axis passes with or without a
            // record.
            continuePass(*info, filter, other, frameNbr);
            through = true;
        } else if (std::abs(along) > number(parameter)) {
            // Speed counts in both directions: v.x of -360 is -6 per frame and passes a parameter
            // of 5. Both components are stored, so a later push keeps the heading.
            info->filteredCollisions[filter] = {frameNbr, v.x / 60, v.y / 60, false};
            through = true;
        } else {
            through = continuePass(*info, filter, other, frameNbr);
        }
    } else if (filter == "direction") {
        const platform::Point v = other.linearVelocity();
        const double vx = v.x / 60, vy = v.y / 60;
        const std::string d = text(parameter);
        const bool vertical = d == "north" || d == "south";
        const bool known = vertical || d == "east" || d == "west";
        const double along = vertical ? vy : vx;
        // Y grows downwards, so north is negative: a v.y of -12 is -0.2 per frame and passes
        // "north".
        const bool passes = (d == "north" && vy < -0.1) || (d == "south" && vy > 0.1) || (d == "east" && vx > 0.1) ||
                            (d == "west" && vx < -0.1);
        const bool stopped = known && std::abs(along) < 0.1;
        auto record = info->filteredCollisions.find("direction");
        if (passes) {
            info->filteredCollisions["direction"] = {frameNbr, 0, 0, false};
            through = true;
        } else if (record != info->filteredCollisions.end()) {
            // A paused record holds however old it is, so a body that came to rest inside the
            // block is not caught there. A moving one must touch again within 30 frames.
            if (record->second.isPaused || record->second.frameNbr > frameNbr - 30) {
                record->second.frameNbr = frameNbr;
                // The body is now moving against the direction, so that component is zeroed and
                // the sideways one kept. With "north", a body falling back loses its v.y and keeps
                // its v.x.
                if (!stopped && known) other.setLinearVelocity(vertical ? v.x : 0, vertical ? 0 : v.y);
                record->second.isPaused = stopped;
                through = true;
            } else {
                info->filteredCollisions.erase(record);
            }
        }
    }
    if (through) event.disableContact();
}

}  // namespace map
