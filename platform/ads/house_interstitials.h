#pragma once
// The stand-in interstitial network: its only ad is a full-screen house card for the app,
// drawn in the stage's top layer (named "houseAd", with "houseAd.close" in its top-right
// corner). Prefetching loads the card in `loadMs`; a show of a cached card draws it, and it ends
//   closed        on a tap on its close box, on the back key (or buttonB), or after `displayMs`;
//   clicked, then dismissed   on a tap anywhere else on the card;
//   failedToLoad  when the session did not start (malformed ids), nothing was prefetched, the load does not
//                 finish within `loadTimeoutMs` of the show (a show waits for a load under
//                 way), or a show is asked for while another is on screen or waiting.
// So each show gets exactly one end (before any startSession there are no callbacks to call), as a later loop event. The card swallows every touch and
// key while it shows. Empty ids are accepted (a development build has none); malformed ones are
// refused. Destroying the network takes its card down and drops callbacks still on their way.
// Keys reach listeners in registration order: make this before the game's key listeners.
#include <memory>
#include <string>

#include "platform/ads/interstitial_network.h"
#include "platform/core/signal.h"

namespace platform {

class Runtime;
class InputEvents;

struct HouseInterstitialOptions {
    double loadMs = 500.0;
    double loadTimeoutMs = 5000.0;
    double displayMs = 3000.0;
};

class HouseInterstitials : public InterstitialNetwork {
public:
    static constexpr double CLOSE_BOX = 44.0;

    // Must not outlive the runtime or the events.
    HouseInterstitials(Runtime& runtime, InputEvents& events, HouseInterstitialOptions options = {});
    ~HouseInterstitials() override;
    HouseInterstitials(const HouseInterstitials&) = delete;
    HouseInterstitials& operator=(const HouseInterstitials&) = delete;

    std::string name() const override { return "house"; }
    bool startSession(const InterstitialSession& session, InterstitialCallbacks callbacks) override;
    const std::string& sessionError() const override;
    void prefetch() override;
    bool hasCached() const override;
    void show() override;

    bool isShowing() const;
    // The session the network was started with (empty before).
    const InterstitialSession& session() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    Subscription keys_;
};

// True when `text` is `digits` hexadecimal digits.
bool isHexId(const std::string& text, std::size_t digits);

}  // namespace platform
