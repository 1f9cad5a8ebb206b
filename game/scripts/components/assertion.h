#pragma once
// Programming errors of the toolkit's callers (a missing required parameter, a wrong parent):
// exceptions carrying the plain message, caught at the top of the event loop.
#include <stdexcept>
#include <string>

namespace components {

class AssertionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

inline void require(bool condition, const char* message) {
    if (!condition) throw AssertionError(message);
}

}  // namespace components
