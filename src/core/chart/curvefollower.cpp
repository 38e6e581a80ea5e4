#include "chart/curvefollower.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace caldera {

namespace {

int channel(Rgb c, int shift) { return static_cast<int>((c >> shift) & 0xFFu); }

int difference(Rgb a, Rgb b)
{
    return std::max({std::abs(channel(a, 16) - channel(b, 16)), std::abs(channel(a, 8) - channel(b, 8)),
                     std::abs(channel(a, 0) - channel(b, 0))});
}

// How far a pixel is from white: the background of a scanned figure.
int ink(Rgb c) { return 765 - channel(c, 16) - channel(c, 8) - channel(c, 0); }

} // namespace

std::vector<PixelPoint> FollowCurve(const RgbPicture& picture, PixelPoint start, const CurveFollowOptions& o)
{
    std::vector<PixelPoint> out;
    const int sx = static_cast<int>(std::floor(start.x));
    const int sy = static_cast<int>(std::floor(start.y));
    if (sx < 0 || sy < 0 || sx >= picture.width || sy >= picture.height || o.step < 1)
        return out;
    Rgb colour = picture.at(sx, sy);
    if (ink(colour) < 90) {
        // A click beside a thin line: take the most inked pixel around it.
        int best = ink(colour);
        for (int y = std::max(0, sy - 4); y <= std::min(picture.height - 1, sy + 4); ++y)
            for (int x = std::max(0, sx - 4); x <= std::min(picture.width - 1, sx + 4); ++x)
                if (ink(picture.at(x, y)) > best) {
                    best = ink(picture.at(x, y));
                    colour = picture.at(x, y);
                }
        if (best < 90)
            return out;
    }
    for (const int direction : {-1, 1}) {
        std::vector<PixelPoint> side;
        double y = start.y;
        int misses = 0;
        for (int x = sx + direction * o.step; x >= 0 && x < picture.width && int(out.size() + side.size()) < o.maxPoints;
             x += direction * o.step) {
            const int lo = std::max(0, static_cast<int>(y) - o.maxJump);
            const int hi = std::min(picture.height - 1, static_cast<int>(y) + o.maxJump);
            // Runs of the colour in the window; the centre nearest to the last y wins.
            std::optional<double> best;
            for (int j = lo; j <= hi; ++j) {
                if (difference(picture.at(x, j), colour) > o.colourTolerance)
                    continue;
                int end = j;
                while (end + 1 <= hi && difference(picture.at(x, end + 1), colour) <= o.colourTolerance)
                    ++end;
                const double centre = (j + end + 1) / 2.0;
                if (!best || std::abs(centre - y) < std::abs(*best - y))
                    best = centre;
                j = end;
            }
            if (!best) {
                // Another line crossing this one hides it for a column or two.
                if (++misses > o.maxGap)
                    break;
                continue;
            }
            misses = 0;
            y = *best;
            side.push_back({x + 0.5, y});
        }
        if (direction < 0)
            std::reverse(side.begin(), side.end());
        out.insert(out.end(), side.begin(), side.end());
    }
    return out;
}

} // namespace caldera
