#pragma once
// An indexed collection whose indices only grow: a removed member leaves a hole that is not
// filled again until clear. Entities keep their status effects in one. Members are shared
// objects and are told apart by identity, as the bag's users look them up by identity.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "scripts/utils/value_text.h"

namespace utils {

template <typename Member>
class Bag {
public:
    using MemberPtr = std::shared_ptr<Member>;

    // Stores the member under the next index and returns that index (from 1). A member is added
    // at most once: adding one that is in the bag is a programming error (std::logic_error).
    int add(MemberPtr member) {
        if (!member) throw std::invalid_argument("Bag.add needs a member");
        if (indexLookup_.contains(member.get())) throw std::logic_error("Bag.add: the member is already in the bag");
        ++index_;
        data_.emplace(index_, member);
        indexLookup_.emplace(member.get(), index_);
        return index_;
    }

    // Other members keep their indices; a member that is not in the bag is ignored.
    void remove(const MemberPtr& member) {
        const auto found = indexLookup_.find(member.get());
        if (found == indexLookup_.end()) return;
        data_.erase(found->second);
        indexLookup_.erase(found);
    }

    void clear() {
        data_.clear();
        indexLookup_.clear();
        index_ = 0;
    }

    // The first member, by index, that satisfies `matches`; nothing when none does.
    MemberPtr find(const std::function<bool(const Member&)>& matches) const {
        for (const auto& [i, member] : data_)
            if (matches(*member)) return member;
        return nullptr;
    }

    // For bags of records: the first member whose fields equal every field of `tableMembers`
    // (an empty record matches any member).
    MemberPtr getTableByMembers(const Value& tableMembers) const
        requires std::is_same_v<Member, Value>
    {
        return find([&](const Value& member) {
            for (const auto& [key, wanted] : tableMembers.items()) {
                if (!member.is_object() || !member.contains(key) || member[key] != wanted) return false;
            }
            return true;
        });
    }

    // The members by index, holes included.
    const std::map<int, MemberPtr>& asSparseTable() const { return data_; }
    // The last index given out (0 when none or after clear).
    int index() const { return index_; }
    // The member's index, or 0 when it is not in the bag.
    int indexOf(const MemberPtr& member) const {
        const auto found = indexLookup_.find(member.get());
        return found == indexLookup_.end() ? 0 : found->second;
    }
    std::size_t size() const { return data_.size(); }

private:
    std::map<int, MemberPtr> data_;
    int index_ = 0;
    std::unordered_map<const Member*, int> indexLookup_;
};

}  // namespace utils
