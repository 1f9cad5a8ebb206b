#pragma once
// The stand-in banner network: a small house banner of the app, BANNER_WIDTH by BANNER_HEIGHT
// times the scale, in the stage's top layer (named "houseBanner"). It takes the touches that
// land on it and nothing else. An empty key is accepted; a key that is not 32 hexadecimal
// digits is refused.
#include "platform/ads/banner_network.h"
#include "platform/display/display_object.h"

namespace platform {

class Runtime;

class HouseBanner : public BannerNetwork {
public:
    static constexpr double BANNER_WIDTH = 320.0;
    static constexpr double BANNER_HEIGHT = 50.0;

    // Must not outlive the runtime.
    explicit HouseBanner(Runtime& runtime) : runtime_(runtime) {}
    ~HouseBanner() override { remove(); }
    HouseBanner(const HouseBanner&) = delete;
    HouseBanner& operator=(const HouseBanner&) = delete;

    bool start(const std::string& apiKey) override;
    void show(double x, double y, double scale) override;
    void remove() override;
    bool isShown() const override { return banner_ != nullptr; }

private:
    Runtime& runtime_;
    bool started_ = false;
    GroupPtr banner_;
};

}  // namespace platform
