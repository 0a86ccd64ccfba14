PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

TPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

'PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

…PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

1PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

jPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

BPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

VPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

APreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

NPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

EPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

EPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

VPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

EPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

WPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

yPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

qPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

yPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

"PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

<PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

BPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

<PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

FPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

1PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

APreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

BPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

VPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

APreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

NPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

EPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

EPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

VPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

EPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

WPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

BPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

VPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

APreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

NPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

EPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

EPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

VPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

EPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

WPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

jPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

jPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

&PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

CPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

&PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

&PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

yPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

<PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

=PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

&PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

yPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

?PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

yPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

FPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

1PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

!PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

*PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

=PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

WPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

TPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

FPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

=PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

=PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

[PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

]PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

VPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

jPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

NPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

LPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

MPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

&PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

MPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

CPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

APreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

'PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

LPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

&PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

APreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

MPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

CPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

LPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

&PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

APreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

MPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

BPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

*PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

kPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

CPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

kPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

1PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

8PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

0PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

9PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

0PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

2PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

7PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

0PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

&PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

BPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

BPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

yPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

GPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

yPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

+PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

8PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

0PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

zPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

&PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

&PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

GPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

yPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

LPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

*PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

=PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

<PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

WPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

*PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

WPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

jPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

NPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

jPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

FPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

1PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

jPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

NPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

TPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

WPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

*PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

=PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

LPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

0PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

!PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

TPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

'PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

kPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

.PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

=PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

UPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

CPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

?PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

QPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

UPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

1PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

6PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

kPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

UPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

SPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

DPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

gPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

jPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

xPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

kPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

CPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

uPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

CPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

_PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

LPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

-PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

>PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

xPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

OPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

TPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

LPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

IPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

+PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

1PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

,PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

 PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

RPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

tPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

;PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

lPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

FPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

1PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

:PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

hPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

PPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

wPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

(PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

)PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

{PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

#PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

dPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

fPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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


PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

}PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

/PreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

mPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

sPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

pPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

cPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

oPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

rPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

bPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

iPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

vPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

aPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

nPreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
}

ePreviewSubject Form1::previewSubjectNow() const
{
    const int row = m_fileList->selectedRow();
    if (row < 0)
        return {};
    // The run's rule for the row, made as the run makes it.
    const FileRow &file = rows().row(row);
    return subjectOf(file.path, file.choice, windowRotation(jobOptions()));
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

