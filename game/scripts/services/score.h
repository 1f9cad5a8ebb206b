#pragma once
// Level scores (0 to 100) as the stars the results and the level chooser show.
namespace services::ScoreService {

// 0 below 40, 1 below 65, 2 below 75, 3 below 90, else 4. The score is taken as it is given:
// rounding it for display is the caller's business.
int scoreToStars(double score);

}  // namespace services::ScoreService
