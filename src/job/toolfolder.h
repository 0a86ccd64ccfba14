// The console tool's folder copy in the work folder: whether it is outdated, and
// whether another account could have put something into it.
#pragma once

#include <QString>

namespace orbivane {

// A copy left by another version of the program would go on running that version's
// tool (the work folder outlives updates): a tool or start script that differs from
// the shipped one counts as missing. Without a shipped tool there is nothing to renew.
bool isOutdatedToolCopy(const QString &shippedTools, const QString &toolCopy);

// A part of the tool folder copy that exists but that another account owns or may
// change (running it would run whatever that account put there); empty when none.
QString foreignToolPart(const QString &toolFolder);

} // namespace orbivane
