#pragma once
// Level 1-1, the hero's pen. Every play opens with the controls tutorial: eight dialogue steps on
// moving, aiming, firing, the ammunition switch, the oink and grabbing, in the controller's form
// (its button pictures and captions) when a controller is connected as the level starts, else in
// the touch and keyboard form. Seeing it through or skipping it counts as told. A crate pushed
// over the rim of the pit ("callback.void") is gone; the hero and anything else there are left be.
#include "platform/scene/scene_manager.h"
#include "scripts/levels/factory.h"

namespace levels::paradise::level1_1 {

inline constexpr const char* MAP_NAME = "r/worlds/paradise/levels/1-1/level.json";
inline constexpr const char* HERO_PORTRAIT = "images/dialog/hogsworth.png";
inline constexpr const char* JOYSTICK_ANIMATION = "r/worlds/paradise/levels/1-1/tutorial/joystick.png";
inline constexpr const char* GRAB_ANIMATION = "r/worlds/paradise/levels/1-1/tutorial/grab.png";
inline constexpr const char* FIRE_PICTURE = "r/worlds/paradise/levels/1-1/tutorial/fire.png";
inline constexpr const char* AMMO_PICTURE = "r/worlds/paradise/levels/1-1/tutorial/ammo.png";
inline constexpr const char* OINK_PICTURE = "r/worlds/paradise/levels/1-1/tutorial/oink.png";
inline constexpr double PICTURE_SIZE = 50;
inline constexpr int TUTORIAL_STEPS = 8;

LevelParams params();
platform::SceneManager::Factory build();

}  // namespace levels::paradise::level1_1
