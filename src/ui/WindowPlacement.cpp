#include "ui/WindowPlacement.h"

#include <cmath>

namespace pellorin {

Placement CentreForm(double screenWidth, double screenHeight, double formWidth, double formHeight) {
    return {(screenWidth - formWidth) / 2, (screenHeight - formHeight) / 2};
}

Placement CentreAboutBox(double screenWidth, double screenHeight, double boxWidth, double boxHeight) {
    const auto half = [](double difference) {
        return static_cast<double>(static_cast<long>(std::nearbyint(difference)) / 2);
    };
    return {half(screenWidth - boxWidth), half(screenHeight - boxHeight)};
}

}  // namespace pellorin
