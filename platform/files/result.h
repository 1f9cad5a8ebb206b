#pragma once
// The outcome of an operation that can fail for reasons outside the program (a missing file, a
// full disk, bad text): either a value or an error with a message fit for the log. I/O code
// returns these instead of throwing, so a failure is handled where it happens.
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace platform {

enum class ErrorKind {
    failed,         // the operation was tried and did not work (I/O error, bad data)
    notFound,       // the file or folder does not exist
    outsideFolder,  // the path would leave the folder it is confined to
    unavailable,    // the facility is not working on this machine (no audio device, ...)
};

struct Error {
    ErrorKind kind = ErrorKind::failed;
    std::string message;
};

inline Error failure(std::string message, ErrorKind kind = ErrorKind::failed) { return Error{kind, std::move(message)}; }

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const& { assert(ok()); return std::get<0>(state_); }
    T& value() & { assert(ok()); return std::get<0>(state_); }
    T&& value() && { assert(ok()); return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    T valueOr(T fallback) const& { return ok() ? value() : std::move(fallback); }

    const Error& errorInfo() const { assert(!ok()); return std::get<1>(state_); }
    const std::string& error() const { return errorInfo().message; }
    ErrorKind errorKind() const { return errorInfo().kind; }

private:
    std::variant<T, Error> state_;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)), ok_(false) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const Error& errorInfo() const { assert(!ok_); return error_; }
    const std::string& error() const { return errorInfo().message; }
    ErrorKind errorKind() const { return errorInfo().kind; }

private:
    Error error_;
    bool ok_ = true;
};

}  // namespace platform
