#pragma once
// What reaches the unhandled-error hook when an exception escapes a callback of the loop.
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct ErrorEvent {
    std::string name = "unhandledError";
    std::string errorMessage;  // what() of the exception
    // "\nstack traceback:" followed by one tab-indented line per frame: the exception's type and
    // the kind of callback it escaped from.
    std::string stackTrace;
};

// Returns true when the error is dealt with; false lets the platform log it and exit with a
// failure status.
using UnhandledErrorHandler = std::function<bool(const ErrorEvent&)>;

// Describes the exception `error` that escaped from `where` (e.g. "timer listener").
ErrorEvent describeError(std::exception_ptr error, std::string_view where);

}  // namespace platform
