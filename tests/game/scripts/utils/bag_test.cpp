/*
 * Pins how the bag numbers its members: indices run from 1 upward, a removal leaves a hole that is
 * not handed out again, and clearing starts the count over. Members are shared pointers and are
 * told apart by pointer, not by content, while lookups by field or by predicate look at what a
 * member holds. Two helpers build small members and list the indices in use, so a test can state
 * the sparse table it expects.
 */
#include "scripts/utils/bag.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using utils::Bag;
using utils::Value;

std::shared_ptr<Value> effect(const char* applicantId, const char* statusType) {
    return std::make_shared<Value>(Value{{"applicantId", applicantId}, {"statusType", statusType}});
}

// Keeps the order the sparse table is walked in, so comparing with {1, 3} checks that order as
// well as the holes.
std::vector<int> indices(const Bag<Value>& bag) {
    std::vector<int> result;
    for (const auto& [index, member] : bag.asSparseTable()) result.push_back(index);
    return result;
}

TEST(Bag, ARemovedMemberLeavesAHoleThatIsNotFilledAgain) {
    Bag<Value> bag;
    auto a = effect("p1", "slow"), b = effect("p2", "slow"), c = effect("p1", "burn"), d = effect("p3", "freeze");
    EXPECT_EQ(bag.add(a), 1);
    EXPECT_EQ(bag.add(b), 2);
    EXPECT_EQ(bag.add(c), 3);
    bag.remove(b);
    EXPECT_EQ(indices(bag), (std::vector<int>{1, 3}));
    EXPECT_EQ(bag.indexOf(a), 1);
    EXPECT_EQ(bag.indexOf(c), 3);
    EXPECT_EQ(bag.indexOf(b), 0);
    EXPECT_EQ(bag.add(d), 4);
    EXPECT_EQ(bag.add(b), 5);  // a member taken out can come back, at a new index
}

TEST(Bag, RemovingAMemberThatIsNotThereDoesNothing) {
    Bag<Value> bag;
    auto a = effect("p1", "slow");
    bag.add(a);
    bag.remove(effect("p1", "slow"));  // equal, but another member
    bag.remove(a);
    bag.remove(a);
    EXPECT_EQ(bag.size(), 0u);
    // The count of indices handed out stays at 1 although the bag is empty, so the next member
    // would get 2.
    EXPECT_EQ(bag.index(), 1);
}

TEST(Bag, ClearStartsTheIndicesAgain) {
    Bag<Value> bag;
    bag.add(effect("p1", "slow"));
    bag.add(effect("p2", "slow"));
    bag.clear();
    EXPECT_EQ(bag.size(), 0u);
    EXPECT_EQ(bag.add(effect("p3", "slow")), 1);
}

TEST(Bag, AddingAMemberTwiceIsAnError) {
    Bag<Value> bag;
    auto a = effect("p1", "slow");
    bag.add(a);
    // std::invalid_argument derives from std::logic_error, so this check would accept either type;
    // the one for null accepts only the narrower.
    EXPECT_THROW(bag.add(a), std::logic_error);
    EXPECT_THROW(bag.add(nullptr), std::invalid_argument);
}

TEST(Bag, GetTableByMembersMatchesEveryNamedField) {
    Bag<Value> bag;
    auto a = effect("p1", "slow"), b = effect("p2", "slow"), c = effect("p1", "burn");
    bag.add(a);
    bag.add(b);
    bag.add(c);
    EXPECT_EQ(bag.getTableByMembers({{"applicantId", "p1"}, {"statusType", "burn"}}), c);
    EXPECT_EQ(bag.getTableByMembers({{"applicantId", "p2"}}), b);
    EXPECT_EQ(bag.getTableByMembers({{"applicantId", "p9"}}), nullptr);
    EXPECT_EQ(bag.getTableByMembers({{"missingField", 1}}), nullptr);
    // An empty filter names no field that could fail to match; the test asks that some member
    // comes back, not which one.
    EXPECT_NE(bag.getTableByMembers(Value::object()), nullptr);
}

TEST(Bag, FindSkipsHoles) {
    struct Effect {
        int strength;
    };
    Bag<Effect> bag;
    auto weak = std::make_shared<Effect>(Effect{1});
    auto strong = std::make_shared<Effect>(Effect{5});
    bag.add(weak);
    bag.add(strong);
    // Both members pass the predicate, so without this removal the one at index 1 could be the
    // answer.
    bag.remove(weak);
    EXPECT_EQ(bag.find([](const Effect& e) { return e.strength > 0; }), strong);
}

}  // namespace
