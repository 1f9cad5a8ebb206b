// Ray casts and region queries. The engine's broad phase finds candidates by padded boxes; the
// answers here are decided by the shapes themselves.
#include <algorithm>
#include <unordered_set>

#include "platform/physics/physics_core.h"
#include "platform/physics/physics_world.h"

namespace platform {

using detail::BodyRecord;
using detail::PhysicsCore;

namespace {

// Gathers ray hits in whatever order the engine reports them; rayCast sorts them afterwards.
struct RayCollector final : b2RayCastCallback {
    explicit RayCollector(PhysicsCore& c) : core(c) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        // The hit point is scaled to pixels, but the normal is a direction of length 1 and is
        // copied unscaled.
        hits.push_back({core.handle(*detail::recordOf(*fixture->GetBody())), detail::elementOf(*fixture),
                        core.toPixels(point), Point{normal.x, normal.y}, fraction});
        return 1.0f;  // keep the whole ray: every hit is wanted
    }
    PhysicsCore& core;
    std::vector<RayHit> hits;
};

struct RegionCollector final : b2QueryCallback {
    explicit RegionCollector(const b2AABB& b) : box(b) {}
    bool ReportFixture(b2Fixture* fixture) override {
        // The engine's candidates come from padded boxes, so the fixture's own bounds are compared
        // again here.
        const b2AABB bounds = detail::shapeBounds(*fixture);
        const bool overlaps = bounds.lowerBound.x <= box.upperBound.x && box.lowerBound.x <= bounds.upperBound.x &&
                              bounds.lowerBound.y <= box.upperBound.y && box.lowerBound.y <= bounds.upperBound.y;
        if (overlaps) {
            BodyRecord* record = detail::recordOf(*fixture->GetBody());
            // A body with several fixtures in the box is reported once per fixture; the set lets
            // only the first one through.
            if (seen.insert(record).second) found.push_back(record);
        }
        return true;
    }
    b2AABB box;
    std::unordered_set<BodyRecord*> seen;
    std::vector<BodyRecord*> found;
};

}  // namespace

std::vector<RayHit> PhysicsWorld::rayCast(Point from, Point to) const {
    // A segment without length has no direction to cast along, so it hits nothing.
    if (from.x == to.x && from.y == to.y) return {};
    RayCollector collector(*core_);
    core_->world.RayCast(&collector, core_->toMetres(from), core_->toMetres(to));
    // Stable, so hits at the same fraction keep the order in which they were reported.
    std::stable_sort(collector.hits.begin(), collector.hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.fraction < b.fraction; });
    // A member of a local is not moved implicitly; without the move the vector would be copied.
    return std::move(collector.hits);
}

std::vector<PhysicsBody> PhysicsWorld::queryRegion(const Rect& box) const {
    if (box.empty()) return {};
    b2AABB aabb;
    aabb.lowerBound = core_->toMetres(Point{box.xMin, box.yMin});
    aabb.upperBound = core_->toMetres(Point{box.xMax, box.yMax});
    RegionCollector collector(aabb);
    core_->world.QueryAABB(&collector, aabb);
    std::vector<PhysicsBody> bodies;
    bodies.reserve(collector.found.size());
    for (BodyRecord* record : collector.found) bodies.push_back(core_->handle(*record));
    return bodies;
}

}  // namespace platform
