/*
 * Checks how a Signal copes with trouble during an emission: listeners that are removed or added
 * while it runs, and one that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/core/signal.h"

namespace platform {
namespace {

TEST(Signal, ListenersChangedDuringAnEmissionTakeEffectAsPromised) {
    Signal<int> signal;
    std::vector<int> heard;
    Subscription second;
    Subscription late;
    auto first = signal.add([&](int v) {
        heard.push_back(v);
        second.reset();  // removed before its turn: not called
        late = signal.add([&](int w) { heard.push_back(100 + w); });  // waits for the next emission
    });
    second = signal.add([&](int v) { heard.push_back(-v); });
    signal.emit(1);
    // Neither -1 nor 101 is there: the removed listener was skipped and the added one was not yet
    // due.
    EXPECT_EQ(heard, (std::vector<int>{1}));
    late.reset();
    heard.clear();
    signal.emit(2);
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_EQ(signal.size(), 2u);  // first and the newest late listener
}

TEST(Signal, AThrowingListenerLeavesTheSignalUsable) {
    Signal<> signal;
    int calls = 0;
    auto thrower = signal.add([&] {
        ++calls;
        throw std::runtime_error("boom");
    });
    EXPECT_THROW(signal.emit(), std::runtime_error);
    // Removal after the exception must work at once. A signal that still took itself to be
    // emitting could hold it back, and the size would not be 0.
    thrower.reset();
    EXPECT_EQ(signal.size(), 0u);
    signal.emit();
    // Still 1, so the second emit reached nobody.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
