#pragma once
// A small button with a gem and a price, or a plus sign when it opens a choice of quantities.
// Its width follows its text: the text's width plus room for the gem and three margins.
#include <memory>
#include <optional>

#include "scripts/controls/button.h"

namespace controls {

namespace PurchaseButtonConstants {
inline constexpr double HEIGHT = 35;
inline constexpr double MARGIN = 10;
inline constexpr double TEXT_SIZE = 14;
inline constexpr double PLUS_SIZE = 26;  // the "+" alone
}  // namespace PurchaseButtonConstants

struct PurchaseButtonParams {
    // Gems; none shows "+".
    std::optional<double> cost;
    bool alwaysShowButtonIndicator = false;
    ButtonParams button;
};

class PurchaseButton : public Button {
public:
    static std::shared_ptr<PurchaseButton> create(PurchaseButtonParams params);

private:
    PurchaseButton() = default;
};

using PurchaseButtonPtr = std::shared_ptr<PurchaseButton>;

}  // namespace controls
