#pragma once
// A banner advertising network: started with its API key (a build setting), it shows one banner
// at a content position and scale, or removes it.
#include <string>

namespace platform {

class BannerNetwork {
public:
    virtual ~BannerNetwork() = default;
    // False, with nothing started, for a malformed key.
    virtual bool start(const std::string& apiKey) = 0;
    // Places the banner's top-left corner at x, y; showing again moves it. Nothing before start.
    virtual void show(double x, double y, double scale) = 0;
    virtual void remove() = 0;
    virtual bool isShown() const = 0;
};

}  // namespace platform
