/*
 * Answers the map's MapSprite queries from plain members. The constructor makes the composite and
 * its square, and addRotatable later adds bars to that same composite. The public fields feed
 * getCullingTraits, bypassSort and canFloat at each call, so a test can change them midway, and
 * collision appends to contacts for the test to read back.
 */
#pragma once
// A test double of a hosted sprite: a composite holding a 20 x 20 square, with the traits and
// flags a test sets.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scripts/components/composite.h"
#include "scripts/components/rectangle.h"
#include "scripts/map/sprite_host.h"

namespace maptest {

class TestSprite : public map::MapSprite {
public:
    // y is kept twice, in y_ for getSortY and in where_.y for the map properties; the composite is
    // given no position here.
    TestSprite(std::string name, double x, double y) : name_(std::move(name)), y_(y) {
        composite_ = components::Composite::create();
        components::RectangleParams square;
        square.width = square.height = 20;
        square.parent = composite_;
        components::Rectangle::create(square);
        where_.x = x;
        where_.y = y;
    }
    std::shared_ptr<components::Composite> getComposite() const override { return composite_; }
    map::SpriteMapProperties& getMapProperties() override { return where_; }
    const std::string& getName() const override { return name_; }
    double getSortY() const override { return y_; }
    map::SpriteBodies& getBodies() override { return bodies_; }
    std::map<std::string, map::SpriteRotatable>& getRotatables() override { return rotatables_; }
    map::CullingTraits getCullingTraits() const override { return traits; }
    void collision(const platform::ContactEvent&, const std::optional<std::string>& rotatable) override {
        // A contact without a rotatable is kept as an empty string, so contacts has one entry per
        // call, in call order.
        contacts.push_back(rotatable.value_or(""));
    }
    bool bypassSort() const override { return bypass; }
    bool canFloat() const override { return floats; }

    // Both copies of y change together, or the sort order and the map position would disagree.
    void moveTo(double x, double y) {
        y_ = y;
        where_.x = x;
        where_.y = y;
    }
    // The part and its body go into two maps under the same name, which is what pairs them.
    void addRotatable(const std::string& name, map::EntityRotatable rotatable) {
        auto part = components::Composite::create();
        components::RectangleParams bar;
        bar.width = 30;
        bar.height = 6;
        bar.parent = part;
        components::Rectangle::create(bar);
        composite_->insert(part);
        rotatables_[name] = {part, true};
        bodies_.rotatables[name] = std::move(rotatable);
    }

    map::CullingTraits traits;
    bool bypass = false;
    bool floats = false;
    std::vector<std::string> contacts;

private:
    std::string name_;
    double y_;
    std::shared_ptr<components::Composite> composite_;
    map::SpriteMapProperties where_;
    map::SpriteBodies bodies_;
    std::map<std::string, map::SpriteRotatable> rotatables_;
};

}  // namespace maptest
