#pragma once
// The camera pan and dialogue cut scene: the view glides to a place (along one of the map's
// camera paths, or to one point such as an entity's position) and the people there speak, each
// line with its speaker's portrait; pans and lines may alternate. The World stands still
// meanwhile. Shown during play, its end resumes the World before the level goes on; shown as the
// level starts, its end starts the play, which resumes the World itself.
#include <functional>
#include <string>
#include <vector>

#include "scripts/engine/cut_scene.h"

namespace levels::templates {

// The 50 x 50 speaker portraits every level shares.
namespace Speaker {
inline constexpr const char* HOGSWORTH = "images/dialog/hogsworth.png";
inline constexpr const char* VEGAN = "images/dialog/vegan.png";
inline constexpr const char* ANCIENT_RAZORBACK = "images/dialog/ancient_razorback.png";
}  // namespace Speaker

inline constexpr double PORTRAIT_SIZE = 50;

// Along the map's "camera.path.<pathName>".
engine::CutSceneAction panAlong(std::string pathName);
// To one point; the list is made anew for every showing, as the pan uses it up.
engine::CutSceneAction panTo(engine::CutScenePoint point);
// One line of dialogue with its speaker's portrait.
engine::CutSceneAction dialogue(std::string text, std::string portrait);

// Shown during play: onComplete resumes the World, then runs `followUp` (when given).
engine::CutSceneScript panAndDialogue(std::vector<engine::CutSceneAction> actions, std::function<void()> followUp = {});
// Shown from onLevelStart: onComplete hands over to the start of play.
engine::CutSceneScript panAndDialogueAtStart(std::vector<engine::CutSceneAction> actions, std::function<void()> onStartCallback);

}  // namespace levels::templates
