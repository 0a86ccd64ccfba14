// The sample PDF files: small documents with pages the wrong way round, as a user
// meets them, each telling on the page which turn puts it right.
#pragma once

#include <QString>

// Writes every sample into folder (which must exist). Throws std::exception on failure.
void writeSamples(const QString &folder);
