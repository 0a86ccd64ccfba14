// The pieces of the main window's start-up (Form1::Form_Load) that stand on their own:
// the skin engine it drives, the application title and the desktop folder.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace orbivane {

// The skin file and the hand pointer image beside the program; both optional.
inline constexpr char16_t kSkinFile[] = u"/x/o.cjs";
inline constexpr char16_t kHandPointerFile[] = u"/HAND-M.CUR";

// The skin control: gives a window its look from a skin file. Start-up drives it with
// five calls in a fixed order: LoadSkin, Options then SetOptions (with SkinOption::Dialogs
// added), SetEnabled(true), SetPolishNow(true), ApplyWindow. A call that fails throws
// AppError; start-up reports it and skips the rest.
class SkinEngine
{
public:
    virtual ~SkinEngine() = default;

    // Reads the skin in skinFile; section names one skin of a file holding several
    // (empty: the file's only or first one).
    virtual void LoadSkin(const QString &skinFile, const QString &section) = 0;
    // Option flags, a set of SkinOption bits.
    virtual int Options() const = 0;
    virtual void SetOptions(int flags) = 0;
    // An engine that is not enabled applies nothing.
    virtual void SetEnabled(bool enabled) = 0;
    // Whether applying restyles the window's controls at once, rather than the next
    // time each is drawn, so the window is first shown already skinned.
    virtual void SetPolishNow(bool now) = 0;
    // Gives window and its controls the loaded skin.
    virtual void ApplyWindow(QWidget *window) = 0;
};

namespace SkinOption {
// The program's other windows (message boxes, input boxes, file dialogs) get the skin too.
constexpr int Dialogs = 1;
} // namespace SkinOption

// The application title made from a product title: a title without a space stays
// whole; otherwise words are cut from the end, at least one, until it is at most 40
// characters long or no space is left.
QString ApplicationTitleFrom(const QString &productTitle);

// Makes the application title from the product title "Orbivane".
void SetApplicationTitle();

// The user's desktop folder followed by the path separator ("\" on Windows).
// desktopLocation gives the folder (empty when there is none); without it the
// platform's desktop location is used, or the user's home where that folder does not
// exist. No folder: AppError 5 "Invalid procedure call or argument".
QString DesktopFolder(const std::function<QString()> &desktopLocation = {});

} // namespace orbivane
