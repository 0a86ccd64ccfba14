#include "console/scanresolution.h"

#include "console/greypicture.h"

#include <algorithm>
#include <cmath>

namespace orbivane::console {
namespace {

constexpr double standardResolution = 200;
constexpr double pointsPerInch = 72;
// A letter page at the standard resolution.
constexpr double usualPixels = 8.5 * 11 * standardResolution * standardResolution;
constexpr double closerPixels = 4 * usualPixels;

bool hasSize(const ScanPage &page)
{
    return page.width > 0 && page.height > 0;
}

// The highest resolution that keeps the picture of `page` within `pixels` (with a
// margin for the renderer's rounding up), never below 1.
double resolutionWithin(const ScanPage &page, double pixels)
{
    const double area = (page.width / pointsPerInch) * (page.height / pointsPerInch);
    return std::max(1.0, std::floor(std::sqrt(0.98 * pixels / area)));
}

} // namespace

double firstScanResolution(const ScanPage &page)
{
    if (!hasSize(page))
        return standardResolution;
    double dpi = standardResolution;
    if (page.imageResolution > standardResolution)
        dpi = std::min(std::floor(page.imageResolution),
                       std::max(standardResolution, resolutionWithin(page, usualPixels)));
    return std::min(dpi, resolutionWithin(page, static_cast<double>(maximumPicturePixels)));
}

std::optional<double> closerScanResolution(const ScanPage &page, double previous)
{
    if (!hasSize(page))
        return std::nullopt;
    const double within = std::min(
        resolutionWithin(page, closerPixels),
        resolutionWithin(page, static_cast<double>(maximumPicturePixels)));
    const double dpi = std::min(2 * previous, within);
    // Less than a quarter more shows Tesseract no letter it did not see.
    if (dpi < 1.25 * previous)
        return std::nullopt;
    return dpi;
}

double scanPicturePixels(const ScanPage &page, double dpi)
{
    if (!hasSize(page))
        return static_cast<double>(maximumPicturePixels);
    return std::min(static_cast<double>(maximumPicturePixels),
                    page.width / pointsPerInch * dpi * page.height / pointsPerInch * dpi);
}

} // namespace orbivane::console
