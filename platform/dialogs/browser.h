#pragma once
// Opens web addresses in the system's browser. Every address asked for is recorded, so tests
// and headless runs (which open nothing) can read them back.
#include <string>
#include <vector>

namespace platform {

class Runtime;

class Browser {
public:
    // Must not outlive the runtime.
    explicit Browser(Runtime& runtime) : runtime_(runtime) {}

    // Only http and https addresses reach the browser; anything else is recorded and refused.
    // Returns whether the system took the address.
    bool openURL(const std::string& url);
    const std::vector<std::string>& requests() const { return requests_; }

private:
    Runtime& runtime_;
    std::vector<std::string> requests_;
};

}  // namespace platform
