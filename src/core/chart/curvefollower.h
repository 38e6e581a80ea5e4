#pragma once

#include "chart/chartmodel.h"
#include "chart/figurecalibration.h"

#include <vector>

namespace caldera {

// A picture as rows of 0xRRGGBB pixels, top row first.
struct RgbPicture {
    const std::vector<Rgb>& pixels;
    int width = 0;
    int height = 0;

    [[nodiscard]] Rgb at(int x, int y) const
    {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

struct CurveFollowOptions {
    int step = 10;            // pixels between proposed points along X
    int colourTolerance = 60; // largest difference of a channel that still counts as the colour
    int maxJump = 20;         // pixels a curve may rise or fall between two steps
    int maxGap = 2;           // columns without the colour that do not end the curve
    int maxPoints = 400;
};

// Points proposed along the curve through `start`: the curve's colour is the
// one at `start` (or, on a background pixel, the most coloured pixel near it);
// from there the curve is followed column by column to both sides, each step
// (crossing lines aside) taking the centre of the run of that colour nearest to the last one, until
// the curve ends or leaves the picture. `start` itself is not proposed; the
// points come in increasing X.
[[nodiscard]] std::vector<PixelPoint> FollowCurve(const RgbPicture& picture, PixelPoint start,
                                                  const CurveFollowOptions& options);

} // namespace caldera
