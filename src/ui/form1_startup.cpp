// Start-up and end of the main window: Form_Load prepares the window before it is first
// shown (skin, hand pointer, caption, icon, application title, the list's column and
// the user's last choices); closing the window ends the program.
#include "form1.h"

#include "core/apperror.h"
#include "core/apptitle.h"
#include "core/errortrap.h"
#include "core/fileattributes.h"
#include "core/pathfiles.h"
#include "core/settings.h"
#include "filelistview.h"
#include "job/rotationrun.h"
#include "pointerfile.h"
#include "samplefiles.h"
#include "startup.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QRadioButton>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

namespace orbivane {

namespace {

constexpr int kApplicationTitleLimit = 40;

// The program's icon beside the program; the first of these names that exists.
const char16_t *const kIconFiles[] = {u"/orbivane.png", u"/orbivane.ico"};

// A file a directory search for normal files finds: no folder, not hidden or system.
bool isNormalFile(const QString &path)
{
    const std::optional<int> attributes = FileAttributesOf(path);
    return attributes
           && !(*attributes
                & (FileAttribute::Directory | FileAttribute::Hidden | FileAttribute::System));
}

AppError invalidPicture()
{
    return AppError(ErrorNumber::InvalidPicture);
}

} // namespace

QString ApplicationTitleFrom(const QString &productTitle)
{
    QString title = productTitle;
    if (!title.contains(u' '))
        return title;
    do {
        title.truncate(title.lastIndexOf(u' '));
    } while (title.size() > kApplicationTitleLimit && title.contains(u' '));
    return title;
}

void SetApplicationTitle()
{
    setApplicationTitle(ApplicationTitleFrom(QString::fromUtf16(kProductTitle)));
}

namespace {

// The desktop folder as the desktop names it (XDG_DESKTOP_DIR, the known folder on
// Windows); where that folder is not there, the user's home, so that the folder box
// never offers a folder that does not exist.
QString platformDesktopFolder()
{
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return desktop;
    return QDir::homePath();
}

} // namespace

QString DesktopFolder(const std::function<QString()> &desktopLocation)
{
    const QString folder = QDir::toNativeSeparators(desktopLocation ? desktopLocation()
                                                                    : platformDesktopFolder());
    if (folder.isEmpty())
        throw AppError::standard(ErrorNumber::InvalidProcedureCall);
    return folder.endsWith(kPathSeparator) ? folder : folder + kPathSeparator;
}

void Form1::applySkin()
{
    const QString skinFile = programFolder() + QString::fromUtf16(kSkinFile);
    if (!isNormalFile(skinFile))
        return; // no skin: the window keeps its layout colours

    // The skinned look sits on the button-face colour: the window and its option
    // buttons, check boxes, frames and labels take it; buttons, the list, the text box
    // and the progress bar keep their own.
    const QColor face = QApplication::palette().color(QPalette::Button);
    const auto paintFace = [&](QWidget *widget) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, face);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    };
    paintFace(this);
    for (QWidget *control : findChildren<QWidget *>()) {
        if (qobject_cast<QRadioButton *>(control) || qobject_cast<QCheckBox *>(control)
            || qobject_cast<QGroupBox *>(control) || qobject_cast<QLabel *>(control))
            paintFace(control);
    }

    if (!m_context.skin)
        throw AppError(ErrorNumber::ComponentNotCreated);
    SkinEngine &skin = *m_context.skin;
    skin.LoadSkin(skinFile, QString());
    skin.SetOptions(skin.Options() | SkinOption::Dialogs);
    skin.SetEnabled(true);
    skin.SetPolishNow(true);
    skin.ApplyWindow(this);
}

void Form1::startUp()
{
    ErrorTrap trap{dialogs(), Procedure::Startup};

    trap.run(StartupStep::ApplySkin, [&] { applySkin(); });

    const QString handPointer = programFolder() + QString::fromUtf16(kHandPointerFile);
    if (trap.test(StartupStep::CheckHandPointer, [&] { return PathExists(handPointer); })) {
        trap.run(StartupStep::LoadHandPointer, [&] {
            const std::optional<QCursor> hand = LoadPointerFile(handPointer);
            if (!hand)
                throw invalidPicture();
            setMouseIcon(*hand);
        });
    }

    // The sample record: on every start until a sample file has been recorded.
    if (trap.test(StartupStep::CheckSampleRecord, [&] {
            return settings().ReadSetting(SettingKey::SampleRecord, QString()).isEmpty();
        })) {
        trap.run([&] { RecordSampleFiles(settings(), programFolder()); });
    }

    trap.run(StartupStep::SetTitleAndIcon, [&] {
        setWindowTitle(QString::fromUtf16(kProductTitle));
        for (const char16_t *name : kIconFiles) {
            const QString iconFile = programFolder() + QString::fromUtf16(name);
            if (!isNormalFile(iconFile))
                continue;
            const QImage image = QImageReader(iconFile).read();
            if (image.isNull())
                throw invalidPicture();
            setWindowIcon(QIcon(QPixmap::fromImage(image)));
            break;
        }
        SetApplicationTitle();
    });

    trap.run(StartupStep::SetListHeader, [&] {
        rows().setHeaderData(kPathColumn, Qt::Horizontal, QString::fromUtf16(kListColumnHeader));
    });
    trap.run(StartupStep::SetListColumnWidth,
             [&] { fileList()->header()->resizeSection(0, twipsToPixels(kListColumnWidthTwips)); });

    restoreJobOptions(trap, [this] { return DesktopFolder(m_context.desktopLocation); });
}

void Form1::quitProgram()
{
    // Closing the window ends the program at once: every choice was stored when it was
    // made, so nothing needs saving. Work that a handler is still doing while it lets
    // window events run (a run waiting for the tool, a folder being walked) must not
    // go on without its window; a run never leaves a source half-replaced, and the
    // tool it started finishes its file on its own.
    if ((m_rotationRun && m_rotationRun->InProgress()) || isBusy()) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    QCoreApplication::quit();
}

} // namespace orbivane
