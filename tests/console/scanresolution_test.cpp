// The resolution scanned pages are rendered at for the OCR helper.
#include "console/greypicture.h"
#include "console/scanresolution.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace orbivane::console::testing {
namespace {

ScanPage pageOf(double widthInches, double heightInches, double imageResolution = 0)
{
    return {1, widthInches * 72, heightInches * 72, imageResolution};
}

TEST(ScanResolution, FollowsTheImageOnSmallPagesAndTriesOnceCloser)
{
    struct Case
    {
        std::string name;
        ScanPage page;
        double first;
        std::optional<double> closer; // after too few characters at `first`
    };
    const std::vector<Case> cases{
        {"letter page of drawings", pageOf(8.5, 11), 200, 395},
        {"letter page scanned at 300 dpi", pageOf(8.5, 11, 300), 200, 395},
        {"letter page scanned at 72 dpi", pageOf(8.5, 11, 72), 200, 395},
        // 1.2 x 1.6 inches: as many pixels as a letter page at 200 dpi at 1381 dpi.
        {"stamp scanned at 2400 dpi", pageOf(1.2, 1.6, 2400), 1381, 2762},
        {"stamp scanned at 600 dpi", pageOf(1.2, 1.6, 600), 600, 1200},
        {"stamp of drawings", pageOf(1.2, 1.6), 200, 400},
        {"page of unknown size", ScanPage{1, 0, 0, 2400}, 200, std::nullopt},
        // Twice the resolution within four times the pixels of a letter page at 200 dpi. A
        // poster: the picture stays within the pixels a picture may have.
        {"poster", pageOf(40, 60, 300), 165, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const double first = firstScanResolution(c.page);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(closerScanResolution(c.page, first), c.closer);
        EXPECT_LE(scanPicturePixels(c.page, first), static_cast<double>(maximumPicturePixels));
    }
}

} // namespace
} // namespace orbivane::console::testing
