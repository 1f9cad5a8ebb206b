#pragma once
// An interstitial advertising network: a session started once with the app's ids and four
// callbacks, prefetching, and showing full-screen ads. Every show ends in exactly one of
// closed, dismissed or failedToLoad (clicked may come before the end); callbacks arrive on the
// event thread as later loop events. The ids are build settings, passed in, never in the code.
#include <functional>
#include <string>

namespace platform {

struct InterstitialSession {
    std::string applicationId;  // 24 hexadecimal digits
    std::string signature;      // 40 hexadecimal digits
    std::string appVersion;
};

struct InterstitialCallbacks {
    std::function<void()> clicked;       // the player followed the ad (not an end)
    std::function<void()> closed;        // the ad was closed
    std::function<void()> dismissed;     // the ad went away without its close: followed, or given up
    std::function<void()> failedToLoad;  // no ad to show
};

class InterstitialNetwork {
public:
    virtual ~InterstitialNetwork() = default;
    // The network's name, as analytics events quote it.
    virtual std::string name() const = 0;
    // False, with the reason in sessionError(), for malformed ids; the session then stays
    // unstarted and every show fails to load.
    virtual bool startSession(const InterstitialSession& session, InterstitialCallbacks callbacks) = 0;
    virtual const std::string& sessionError() const = 0;
    virtual void prefetch() = 0;
    virtual bool hasCached() const = 0;
    virtual void show() = 0;
};

}  // namespace platform
