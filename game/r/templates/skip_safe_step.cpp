/*
 * Makes a change once per reset, whoever asks first; the flag is set before the change is made.
 */
#include "r/templates/skip_safe_step.h"

namespace levels::templates {

void SkipSafeStep::run() {
    if (done_) return;
    done_ = true;
    if (change_) change_();
}

engine::CutSceneAction SkipSafeStep::action(std::optional<double> time) {
    return {.kind = engine::FunctionAction{.func = [this] { run(); }}, .time = time};
}

}  // namespace levels::templates
