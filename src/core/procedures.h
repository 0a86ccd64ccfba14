// Frozen identifiers: the procedures the error report names and their step numbers.
//
// Users and support staff read these in the error box ("in Orbivane2021/08/31.Form1.
// PushButton2_Click at line 108") and in screenshots mailed to support, so they are
// part of the program's face. Values never change; add new ones at the end. A step
// the code no longer takes keeps its number retired, never reused.
#pragma once

namespace orbivane {

// Where an error report says it happened: module and procedure, and the product
// name the location starts with.
struct ProcedureName
{
    const char16_t *module;
    const char16_t *procedure;
    const char16_t *product = u"Orbivane";
};

namespace Procedure {
inline constexpr ProcedureName Startup{u"Form1", u"Form_Load"};
inline constexpr ProcedureName AddFiles{u"Form1", u"PushButton1_Click"};
inline constexpr ProcedureName StartRotating{u"Form1", u"PushButton2_Click"};
inline constexpr ProcedureName LoadSamples{u"Form1", u"PushButton3_Click"};
inline constexpr ProcedureName AddAllInFolder{u"Form1", u"PushButton4_Click"};
inline constexpr ProcedureName ClearList{u"Form1", u"PushButton5_Click"};
inline constexpr ProcedureName ChooseFolder{u"Form1", u"PushButton7_Click"};
inline constexpr ProcedureName Help{u"Form1", u"PushButton16_Click"};
inline constexpr ProcedureName FolderWalk{u"AddFolder", u"GetSubDirectories2016", u"TalvioTitle"};
} // namespace Procedure

// Procedure::Startup. The job options' part (132 to 162) is restored by
// Form1::RestoreJobOptions through the same report.
enum class StartupStep {
    ApplySkin = 100,
    CheckHandPointer = 102,
    LoadHandPointer = 104,
    CheckSampleRecord = 106, // and recording it
    SetTitleAndIcon = 126,
    SetListHeader = 128,
    SetListColumnWidth = 130,
    CheckClockwise = 132,
    SelectClockwise = 134,
    CheckCounterClockwise = 136,
    SelectCounterClockwise = 138,
    Check90 = 140,
    Select90 = 142,
    Check180 = 144,
    Select180 = 146,
    Check270 = 148,
    Select270 = 150,
    RestoreFolder = 152,
    RestoreSaveToChosenFolder = 154,
    RestoreSaveBesideOriginal = 156,
    CheckFolderFrameEnabled = 158,
    EnableFolderFrame = 160,
    DisableFolderFrame = 162,
    CheckUpright = 164,
    SelectUpright = 166,
};

// Procedure::AddFiles.
enum class AddFilesStep {
    OpenDialog = 108,
    CheckOneFile = 114,
    TakeOneFile = 116,
    AddOneFile = 118,
    TakeFile = 128,
    NormalizeFile = 130,
    AddFile = 132,
};

// Procedure::StartRotating; the console tool's call (156 to 164) runs under it too.
enum class StartRotatingStep {
    CheckRows = 100,
    CheckFolder = 102,
    CheckAngle = 104,
    CheckToolCopyMissing = 106,
    CopyToolFolder = 108,
    CheckToolCopyOutdated = 110,
    RenewToolFolder = 112,
    TakeRow = 116,
    ShowProgress = 118,
    ShowFileName = 120,
    PumpEvents = 122,
    ShowBusyPointer = 124,
    TakeFileName = 126,
    CheckSaveToChosenFolder = 128,
    ChosenFolderPath = 130,
    ChosenFolder = 132,
    CheckSaveBesideOriginal = 134,
    OriginalFolderPath = 136,
    OriginalFolder = 138,
    CheckTrailingSeparator = 140,
    DropTrailingSeparator = 142,
    NormalizeOutputFolder = 144,
    CheckInPlace = 146,
    DeleteOldWorkCopy = 148,
    MakeWorkCopy = 150,
    UseWorkCopy = 152,
    DeleteStaleResult = 154,
    ToolStartScript = 156,
    ToolCommandLine = 158,
    DeleteBatchFile = 160,
    WriteBatchFile = 162,
    RunTool = 164,
    DeleteWorkCopy = 166,
    ShowDefaultPointer = 170,
    ResetProgress = 172,
    ResetProgressText = 174,
    ShowSummary = 182,
    ShowNoAngle = 184,
    ShowNoFolder = 186,
    ShowNoFiles = 188,
};

// Procedure::LoadSamples.
enum class LoadSamplesStep {
    LoadSamples = 100,
};

// Procedure::AddAllInFolder; adding the folder's files (112 to 128) runs under it too.
enum class AddAllInFolderStep {
    AskExtension = 100,
    StoreExtension = 104,
    PickFolder = 106,
    ShowBusyPointer = 110,
    StartFolderList = 112,
    WalkFolders = 114,
    TakeFolderPath = 118,
    ListFiles = 120,
    CheckNotTemporary = 124,
    JoinPath = 126,
    AddFile = 128,
    ShowDefaultPointer = 132,
    StoreLastFolder = 334,
};

// Procedure::ClearList.
enum class ClearListStep {
    CheckNotBusy = 100,
};

// Procedure::ChooseFolder.
enum class ChooseFolderStep {
    PickFolder = 100,
    CheckNoFolder = 102,
    StoreFolder = 104,
    ShowFolderWithSeparator = 106,
    ShowFolder = 108,
};

// Procedure::Help.
enum class HelpStep {
    TakeText = 100,
    ShowText = 102,
};

// Procedure::FolderWalk.
enum class FolderWalkStep {
    CheckExists = 108,
    CheckLength = 110,
    OpenFolder = 112,
    CheckWalkable = 116,
    WalkDeeper = 150,
    CheckFoundExists = 154,
    CheckFoundWalkable = 158,
    KeepFound = 160,
};

} // namespace orbivane
