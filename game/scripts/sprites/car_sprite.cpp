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
    turning.frames = west ? std::vector<int>{4, 3, 2, 1} : std::vector<int>{1, 2, 3, 4};
    turning.time = CarSprite::WHEEL_TIME;
    p.sequences = std::vector<components::AnimationSequence>{turning};
    auto animation = components::Animation::create(p);
    animation->setSequence(std::string("main"));
    animation->play();
    return animation;
}

const entities::CarEntity& carOf(const engine::SpriteParams& params) {
    const auto* car = dynamic_cast<const entities::CarEntity*>(params.entity);
    if (!car) throw std::logic_error("A car's look must take a car.");
    return *car;
}

}  // namespace

engine::SpriteParams CarSprite::with(engine::SpriteParams params) {
    const entities::CarEntity& car = carOf(params);
    params.name = car.name;
    params.autoRotate = false;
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
    params.children.push_back({wheel(car.drivesWest), d * places.front, WHEEL_Y});
    params.children.push_back({wheel(car.drivesWest), d * places.rear, WHEEL_Y});
    return params;
}

CarSprite::CarSprite(engine::SpriteParams params) : Sprite(with(std::move(params))) {}

void CarSprite::preCollision(platform::PreCollisionEvent& event) {
    const map::MapBodyInfo* info = map::bodyInfo(event.other);
    const auto* other = info ? dynamic_cast<const engine::Sprite*>(info->sprite) : nullptr;
    if (other && other->entity().isAlive() == false) event.disableContact();
}

}  // namespace sprites
