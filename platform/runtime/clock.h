#pragma once
// Time as the game sees it: milliseconds since the platform started (with fraction) and
// seconds since the epoch. The app runs on the real clock; tests and playtests on a manual one.
#include <chrono>
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since start, with fraction.
    virtual double milliseconds() const = 0;
    // Whole seconds since the Unix epoch.
    virtual std::int64_t epochSeconds() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()) {}
    double milliseconds() const override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    }
    std::int64_t epochSeconds() const override {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

private:
    std::chrono::steady_clock::time_point start_;
};

// Advances only when told to; the epoch it reports moves with it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t epochStart = 1'800'000'000) : epochStart_(epochStart) {}
    double milliseconds() const override { return now_; }
    std::int64_t epochSeconds() const override { return epochStart_ + static_cast<std::int64_t>(now_ / 1000.0); }
    void advance(double ms) { now_ += ms; }
    void set(double ms) { now_ = ms; }

private:
    std::int64_t epochStart_;
    double now_ = 0.0;
};

}  // namespace platform
