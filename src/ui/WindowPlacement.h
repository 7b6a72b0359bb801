#pragma once

namespace pellorin {

struct Placement {
    double left;
    double top;
};

// The place that centres a window on the screen, in twips; the halves are exact.
Placement CentreForm(double screenWidth, double screenHeight, double formWidth, double formHeight);

// The about box centres itself in whole twips: each difference rounded, then halved with the
// remainder dropped.
Placement CentreAboutBox(double screenWidth, double screenHeight, double boxWidth, double boxHeight);

}  // namespace pellorin
