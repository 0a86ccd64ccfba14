// What the window's options ask of a run, as one typed value: the direction, the angle,
// where results go. The window shows it, the settings store keep it, the run plans from
// a copy taken when it starts.
#pragma once

#include <QString>

#include <optional>

namespace orbivane {

enum class TurnDirection { Clockwise, Counterclockwise, Upright };

enum class ResultPlace {
    // Neither option chosen: the run asks for a destination before it starts.
    Unchosen,
    ChosenFolder,
    BesideOriginal,
};

struct JobOptions
{
    TurnDirection direction = TurnDirection::Clockwise;
    // 90, 180 or 270; nothing until an angle is chosen.
    std::optional<int> degrees;
    ResultPlace place = ResultPlace::Unchosen;
    // The destination folder as typed in the folder box.
    QString folder;

    bool upright() const { return direction == TurnDirection::Upright; }

    // The signed angle the tool's rule carries ("90" ... "-270"): negative for
    // counterclockwise; empty when no angle is chosen. Upright keeps it unsigned.
    QString signedDegrees() const
    {
        if (!degrees)
            return {};
        const int size = *degrees;
        return QString::number(direction == TurnDirection::Counterclockwise ? -size : size);
    }

    friend bool operator==(const JobOptions &, const JobOptions &) = default;
};

} // namespace orbivane
