/*
 * Assembles a car from a two-part body and two wheels, and keeps the wheels so they can be started
 * later. The constructors form a chain: the first reads the driving direction, the second makes
 * the wheels for it, and the third lets with place them among the children before storing them.
 * After that the class acts in two places only, the first frame and the moment before a collision.
 */
#include "scripts/sprites/car_sprite.h"

#include <stdexcept>
#include <string>

#include "scripts/entities/car_entity.h"
#include "scripts/sprites/common/image_part.h"

namespace sprites {

namespace {

// How far out the wheels stand from the car's middle, front and rear, by car type.
struct WheelPlaces {
    double front = 0, rear = 0;
};

WheelPlaces wheelPlaces(const std::string& carType) {
    // A coupe has its own, uneven places; any other type gets 90 and -90.
    if (carType == Enums::CarType::COUPE) return {80, -85};
    return {90, -90};
}

std::shared_ptr<components::Animation> wheel(bool west) {
    components::AnimationParams p;
    p.file = std::string(CarSprite::FOLDER) + "wheel.png";
    p.frameWidth = CarSprite::WHEEL_SIZE;
    p.frameHeight = CarSprite::WHEEL_SIZE;
    p.nbrOfFrames = 4;
    p.sheetWidth = 4 * CarSprite::WHEEL_SIZE;
    p.sheetHeight = CarSprite::WHEEL_SIZE;
    components::AnimationSequence turning;
    turning.name = std::string("main");
    // Westbound wheels play the four frames backwards, so they roll the other way without being
    // mirrored.
    turning.frames = west ? std::vector<int>{4, 3, 2, 1} : std::vector<int>{1, 2, 3, 4};
    turning.time = CarSprite::WHEEL_TIME;
    p.sequences = std::vector<components::AnimationSequence>{turning};
    return components::Animation::create(p);
}

// Throws std::logic_error for a null entity as well as for one that is not a car, since the cast
// gives null in both cases.
const entities::CarEntity& carOf(const engine::SpriteParams& params) {
    const auto* car = dynamic_cast<const entities::CarEntity*>(params.entity);
    if (!car) throw std::logic_error("A car's look must take a car.");
    return *car;
}

}  // namespace

engine::SpriteParams CarSprite::with(engine::SpriteParams params, const Wheels& wheels) {
    const entities::CarEntity& car = carOf(params);
    params.name = car.name;
    params.autoRotate = false;
    // The car type is part of the file name, so a new type needs both a "_colored_bits.png" and an
    // "_uncolored_bits.png" sheet in FOLDER.
    const std::string look = std::string(FOLDER) + car.carType;
    auto coloured = imagePart(look + "_colored_bits.png", WIDTH, HEIGHT, car.rgb);
    auto plain = imagePart(look + "_uncolored_bits.png", WIDTH, HEIGHT);
    if (car.drivesWest) {
        coloured->setXScale(-1);
        plain->setXScale(-1);
    }
    params.children.push_back({coloured, std::nullopt, std::nullopt});
    params.children.push_back({plain, std::nullopt, std::nullopt});
    const WheelPlaces places = wheelPlaces(car.carType);
    const double d = car.direction();
    // The direction's sign swaps the ends: with d = -1 a coupe's front wheel stands at -80 and its
    // rear one at 85.
    params.children.push_back({wheels[0], d * places.front, WHEEL_Y});
    params.children.push_back({wheels[1], d * places.rear, WHEEL_Y});
    return params;
}

CarSprite::CarSprite(engine::SpriteParams params) : CarSprite(std::move(params), carOf(params).drivesWest) {}

CarSprite::CarSprite(engine::SpriteParams params, bool west)
    : CarSprite(std::move(params), Wheels{wheel(west), wheel(west)}) {}

// The base takes copies of the wheel pointers through with, and only then are the originals moved
// into wheels_, so both share the same two animations.
CarSprite::CarSprite(engine::SpriteParams params, Wheels wheels) : Sprite(with(std::move(params), wheels)), wheels_(std::move(wheels)) {}

// An animation plays only once it is on the display, which the first full frame is.
void CarSprite::frame4realz(int frameNbr) {
    (void)frameNbr;
    // Runs the start once; choosing the sequence on every frame would keep interrupting the turn.
    if (wheelsTurning_) return;
    wheelsTurning_ = true;
    for (const auto& turning : wheels_) {
        turning->setSequence(std::string("main"));
        turning->play();
    }
}

void CarSprite::preCollision(platform::PreCollisionEvent& event) {
    const map::MapBodyInfo* info = map::bodyInfo(event.other);
    const auto* other = info ? dynamic_cast<const engine::Sprite*>(info->sprite) : nullptr;
    // Only an explicit false lets the other body through. Bodies without map info or a sprite, and
    // entities whose isAlive is unset, collide as usual.
    if (other && other->entity().isAlive() == false) event.disableContact();
}

}  // namespace sprites
