// The skin engine on Qt style sheets: a skin file is a style sheet in UTF-8 text. It is
// applied to the main window, or to the whole program when SkinOption::Dialogs is set,
// so that message and input boxes share the look.
#pragma once

#include "ui/startup.h"

#include <QString>

namespace orbivane {

class StyleSheetSkin final : public SkinEngine
{
public:
    // Throws AppError 53 for a missing file, 75 for one that cannot be read, 321
    // "Invalid file format" for one that is not a style sheet (not UTF-8 text, a NUL
    // byte, unbalanced braces). A skin file holds one skin: a section must be empty.
    void LoadSkin(const QString &skinFile, const QString &section) override;
    int Options() const override { return m_options; }
    void SetOptions(int flags) override { m_options = flags; }
    void SetEnabled(bool enabled) override { m_enabled = enabled; }
    void SetPolishNow(bool now) override { m_polishNow = now; }
    // Throws AppError 5 when no skin has been loaded.
    void ApplyWindow(QWidget *window) override;

    const QString &styleSheet() const { return m_styleSheet; }

private:
    QString m_styleSheet;
    bool m_loaded = false;
    int m_options = 0;
    bool m_enabled = false;
    bool m_polishNow = false;
};

} // namespace orbivane
