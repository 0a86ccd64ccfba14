// The preview of the selected row's pages ("Preview…" in the row menu, Space on a row),
// where the program is built with previews; it follows the selected row and the
// choices in force while it is open.
#include "form1.h"

#include "filelistview.h"

#include "filelistmodel.h"
#include "job/runplan.h"

#ifdef ORBIVANE_PREVIEWS
#include "preview/dryrunquery.h"
#include "preview/previewwindow.h"
#endif

#include <QItemSelectionModel>
#include <QRadioButton>
#include <QScreen>

namespace orbivane {

bool Form1::previewsAvailable()
{
#ifdef ORBIVANE_PREVIEWS
    return true;
#else
    return false;
#endif
}

#ifdef ORBIVANE_PREVIEWS

namespace {

PreviewSubject subjectOf(const QString &path, const RowChoice &choice,
                         const QString &windowRotation)
{
    QString why;
    const std::optional<QString> rule = RotationRule(choice, windowRotation, &why);
    return {path, rule.value_or(QString()), rule ? QString() : why};
}

} // namespace

void Form1::showPreview()
{
    if (!m_preview) {
        auto *preview = new PreviewWindow(consoleToolProgram(programFolder()), this);
        m_preview = preview;
        const auto follow = [this, preview] {
            if (preview->isVisible())
                preview->follow(previewSubjectNow());
        };
        connect(m_fileList->selectionModel(), &QItemSelectionModel::selectionChanged, preview,
                follow);
        // A row's own choices, a moved or removed row.
        connect(m_fileList->model(), &QAbstractItemModel::dataChanged, preview, follow);
        connect(m_fileList->model(), &QAbstractItemModel::rowsRemoved, preview, follow);
        for (QRadioButton *option : {m_clockwiseOption, m_counterClockwiseOption, m_uprightOption,
                                     m_angle180Option, m_angle90Option, m_angle270Option})
            connect(option, &QRadioButton::toggled, preview, follow);
        // Beside the window, where the screen has room, so the list stays in view.
        const QRect beside(frameGeometry().topRight() + QPoint(8, 0), preview->size());
        if (screen() && screen()->availableGeometry().contains(beside))
            preview->move(beside.topLeft());
    }
    auto *preview = static_cast<PreviewWindow *>(m_preview.data());
    preview->show();
    preview->raise();
    preview->activateWindow();
    preview->follow(previewSubjectNow());
}

PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

#else

void Form1::showPreview() {}

#endif

} // namespace orbivane
