#include "scripts/services/score.h"

namespace services::ScoreService {

int scoreToStars(double score) {
    if (!(score >= 40)) return 0;  // a score that is no number earns nothing
    if (score < 65) return 1;
    if (score < 75) return 2;
    if (score < 90) return 3;
    return 4;
}

}  // namespace services::ScoreService
