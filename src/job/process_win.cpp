// Win32 side of the process seam (process.h): ShellExecuteExW, which hands back the
// process it started, or CreateProcessW when the error output goes to a file (the
// shell cannot give a program a handle of ours). A command script (.bat, .cmd) is run
// by cmd.exe with a command line built so that cmd.exe reads none of the arguments'
// characters (argumentquoting.h).
#include "process.h"

#include "argumentquoting.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include "core/windowsheader.h"

#include <objbase.h>
#include <shellapi.h>

#include <string>
#include <vector>

namespace orbivane {

struct ChildProcess::State
{
    HANDLE process = nullptr;
    // The job that holds the process and all it starts; none when it could not be made.
    HANDLE job = nullptr;
    DWORD id = 0;
};

namespace {

bool isFolder(const QString &path)
{
    const DWORD attributes = ::GetFileAttributesW(path.toStdWString().c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool hasSeparator(const QString &path)
{
    return path.contains(u'\\') || path.contains(u'/') || path.contains(u':');
}

// The shell's code for a Win32 error of a start.
int shellCodeFor(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return ShellCode::FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE: return ShellCode::PathNotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_CANCELLED: return ShellCode::AccessDenied;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_TOO_MANY_OPEN_FILES:
    case ERROR_NO_SYSTEM_RESOURCES: return ShellCode::OutOfMemory;
    case ERROR_BAD_FORMAT:
    case ERROR_BAD_EXE_FORMAT:
    case ERROR_EXE_MACHINE_TYPE_MISMATCH:
    case ERROR_INVALID_EXE_SIGNATURE: return ShellCode::BadFormat;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return ShellCode::SharingViolation;
    case ERROR_NO_ASSOCIATION: return ShellCode::NoAssociation;
    case ERROR_DDE_FAIL: return ShellCode::DdeFailed;
    case ERROR_DLL_NOT_FOUND:
    case ERROR_MOD_NOT_FOUND: return ShellCode::DllNotFound;
    default: return ShellCode::InvalidFunction;
    }
}

// The shell's code after a failed ShellExecuteExW: its own SE_ERR_* value when it
// gives one, else the thread's last error.
int shellCodeAfterShellExecute(const SHELLEXECUTEINFOW &info, DWORD lastError)
{
    const auto code = reinterpret_cast<INT_PTR>(info.hInstApp);
    if (code > 0 && code <= 32 && code != ShellCode::InvalidFunction)
        return int(code);
    return shellCodeFor(lastError);
}

bool isCommandScript(const QString &program)
{
    const QString suffix = QFileInfo(program).suffix();
    return suffix.compare(u"bat", Qt::CaseInsensitive) == 0
           || suffix.compare(u"cmd", Qt::CaseInsensitive) == 0;
}

// The system's own cmd.exe: COMSPEC names whatever the environment says.
QString commandInterpreter()
{
    wchar_t folder[MAX_PATH];
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return QStringLiteral("cmd.exe");
    return QString::fromWCharArray(folder, int(length)) + QStringLiteral("\\cmd.exe");
}

// The program as a path: relative ones are taken from the working folder, bare names
// are looked up on PATH (with ".exe" when they have no extension) as a command line
// would. Empty when a bare name is found nowhere.
QString resolvedProgram(const QString &program, const QString &workingFolder)
{
    if (!hasSeparator(program)) {
        std::vector<wchar_t> found(32768);
        const DWORD length = ::SearchPathW(nullptr, program.toStdWString().c_str(), L".exe",
                                           DWORD(found.size()), found.data(), nullptr);
        if (length == 0 || length >= found.size())
            return {};
        return QString::fromWCharArray(found.data(), int(length));
    }
    if (QDir::isRelativePath(program) && !workingFolder.isEmpty())
        return QDir::toNativeSeparators(QDir(workingFolder).filePath(program));
    return QDir::toNativeSeparators(program);
}

// What the start is made of: the file that is run and its command line.
struct Launch
{
    QString file; // what is run: the program itself, or cmd.exe for a script
    QString parameters; // the command line after the program's name
};

std::optional<Launch> launchFor(const QString &program, const QStringList &arguments)
{
    Launch launch;
    if (isCommandScript(program)) {
        const std::optional<QString> line = CommandScriptLine(program, arguments,
                                                              commandScriptExpansion());
        if (!line)
            return std::nullopt;
        launch.file = commandInterpreter();
        // /d: no AutoRun commands; /e:on /v:off: the extensions the expansion above
        // relies on, no "!" expansion; /s: only the outer quotes are taken off.
        launch.parameters = QStringLiteral("/d /e:on /v:off /s /c \"") + *line + u'"';
        return launch;
    }
    launch.file = program;
    QStringList quoted;
    for (const QString &argument : arguments)
        quoted.append(QuotedProgramArgument(argument));
    launch.parameters = quoted.join(u' ');
    return launch;
}

class InheritedHandle
{
public:
    InheritedHandle() = default;
    ~InheritedHandle()
    {
        if (m_handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(m_handle);
    }
    InheritedHandle(const InheritedHandle &) = delete;
    InheritedHandle &operator=(const InheritedHandle &) = delete;

    bool open(const QString &path, DWORD access, DWORD disposition)
    {
        SECURITY_ATTRIBUTES security{sizeof security, nullptr, TRUE};
        // Shared for deletion too: a process that outlives the wait by a moment (a
        // console host) must not keep the caller from removing the file.
        m_handle = ::CreateFileW(path.toStdWString().c_str(), access,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &security,
                                 disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        return m_handle != INVALID_HANDLE_VALUE;
    }
    HANDLE get() const { return m_handle; }

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};

// Keeps COM initialised on this thread for the shell's call, as the shell asks.
class ComScope
{
public:
    ComScope()
        : m_result(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))
    {
    }
    ~ComScope()
    {
        if (SUCCEEDED(m_result))
            ::CoUninitialize();
    }
    ComScope(const ComScope &) = delete;
    ComScope &operator=(const ComScope &) = delete;

private:
    HRESULT m_result;
};

} // namespace

struct ProcessStarter
{
    static void adopt(StartOutcome &outcome, HANDLE process, HANDLE job = nullptr)
    {
        outcome.process.m_state = std::make_unique<ChildProcess::State>();
        outcome.process.m_state->process = process;
        outcome.process.m_state->job = job;
        outcome.process.m_state->id = ::GetProcessId(process);
        outcome.shellCode = ShellCode::Started;
    }

    // A job for process, so that terminate() also ends what it starts (cmd.exe starts
    // the tool). Null when the system refuses; then only the process itself is ended.
    static HANDLE jobFor(HANDLE process)
    {
        HANDLE job = ::CreateJobObjectW(nullptr, nullptr);
        if (job && !::AssignProcessToJobObject(job, process)) {
            ::CloseHandle(job);
            job = nullptr;
        }
        return job;
    }

    static StartOutcome throughShell(const Launch &launch, const ProcessStart &request)
    {
        StartOutcome outcome;
        const std::wstring file = launch.file.toStdWString();
        const std::wstring parameters = launch.parameters.toStdWString();
        const std::wstring folder = QDir::toNativeSeparators(request.workingFolder).toStdWString();
        SHELLEXECUTEINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
        info.lpVerb = L"open";
        info.lpFile = file.c_str();
        info.lpParameters = parameters.empty() ? nullptr : parameters.c_str();
        info.lpDirectory = folder.empty() ? nullptr : folder.c_str();
        info.nShow = request.hidden ? SW_HIDE : SW_SHOWNORMAL;
        const ComScope com;
        if (!::ShellExecuteExW(&info)) {
            outcome.shellCode = shellCodeAfterShellExecute(info, ::GetLastError());
            return outcome;
        }
        if (!info.hProcess) {
            // The shell handed the file to a running program (DDE): there is nothing
            // of ours to wait for.
            outcome.shellCode = ShellCode::Started;
            return outcome;
        }
        adopt(outcome, info.hProcess, jobFor(info.hProcess));
        return outcome;
    }

    // Hidden, with the error output in a file: the program gets the null device as
    // input and output and the file as error output, and inherits nothing else.
    static StartOutcome withErrorFile(const Launch &launch, const ProcessStart &request)
    {
        StartOutcome outcome;
        InheritedHandle input;
        InheritedHandle output;
        InheritedHandle errors;
        if (!input.open(QStringLiteral("NUL"), GENERIC_READ, OPEN_EXISTING)
            || !output.open(QStringLiteral("NUL"), GENERIC_WRITE, OPEN_EXISTING)) {
            outcome.shellCode = shellCodeFor(::GetLastError());
            return outcome;
        }
        // A file that cannot be opened only costs the messages, never the start; a
        // link planted in its place is not written through.
        const DWORD existing = ::GetFileAttributesW(request.errorOutputFile.toStdWString().c_str());
        const bool planted = existing != INVALID_FILE_ATTRIBUTES
                             && (existing
                                 & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY));
        HANDLE errorHandle = output.get();
        if (!planted && errors.open(request.errorOutputFile, GENERIC_WRITE, CREATE_ALWAYS))
            errorHandle = errors.get();

        HANDLE inherited[] = {input.get(), output.get(), errorHandle};
        const DWORD inheritedCount = errorHandle == output.get() ? 2 : 3;
        SIZE_T size = 0;
        ::InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        std::vector<char> storage(size);
        auto *attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
        if (!::InitializeProcThreadAttributeList(attributes, 1, 0, &size)) {
            outcome.shellCode = shellCodeFor(::GetLastError());
            return outcome;
        }
        const auto deleteAttributes = qScopeGuard(
            [attributes] { ::DeleteProcThreadAttributeList(attributes); });
        if (!::UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST,
                                         inherited, inheritedCount * sizeof(HANDLE), nullptr,
                                         nullptr)) {
            outcome.shellCode = shellCodeFor(::GetLastError());
            return outcome;
        }

        STARTUPINFOEXW startup{};
        startup.StartupInfo.cb = sizeof startup;
        startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW;
        startup.StartupInfo.wShowWindow = SW_HIDE;
        startup.StartupInfo.hStdInput = input.get();
        startup.StartupInfo.hStdOutput = output.get();
        startup.StartupInfo.hStdError = errorHandle;
        startup.lpAttributeList = attributes;

        const std::wstring application = launch.file.toStdWString();
        // The program's own name leads its command line, quoted: a file name holds no
        // double quote, so nothing more is needed for it.
        std::wstring commandLine =
            QString(u'"' + launch.file + u'"'
                    + (launch.parameters.isEmpty() ? QString() : QString(u' ' + launch.parameters)))
                .toStdWString();
        const std::wstring folder = QDir::toNativeSeparators(request.workingFolder).toStdWString();
        PROCESS_INFORMATION started{};
        if (!::CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                              CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT
                                  | CREATE_UNICODE_ENVIRONMENT | CREATE_SUSPENDED,
                              nullptr, folder.empty() ? nullptr : folder.c_str(),
                              &startup.StartupInfo, &started)) {
            outcome.shellCode = shellCodeFor(::GetLastError());
            return outcome;
        }
        // In its job before it runs a single instruction, so nothing it starts escapes.
        HANDLE job = jobFor(started.hProcess);
        ::ResumeThread(started.hThread);
        ::CloseHandle(started.hThread);
        adopt(outcome, started.hProcess, job);
        return outcome;
    }

    static StartOutcome start(const ProcessStart &request)
    {
        StartOutcome outcome;
        // Program and arguments are UTF-8 texts here: the wide API takes any name.
        const QString program = QString::fromUtf8(request.program);
        if (program.isEmpty() || program.contains(QChar(u'\0'))) {
            outcome.shellCode = ShellCode::FileNotFound;
            return outcome;
        }
        if (!request.workingFolder.isEmpty() && !isFolder(request.workingFolder)) {
            outcome.shellCode = ShellCode::PathNotFound;
            return outcome;
        }
        QStringList arguments;
        for (const QByteArray &argument : request.arguments) {
            if (argument.contains('\0')) {
                outcome.shellCode = ShellCode::BadFormat;
                return outcome;
            }
            arguments.append(QString::fromUtf8(argument));
        }

        const QString path = resolvedProgram(program, request.workingFolder);
        if (path.isEmpty()) {
            outcome.shellCode = ShellCode::FileNotFound;
            return outcome;
        }
        const DWORD attributes = ::GetFileAttributesW(path.toStdWString().c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) {
            outcome.shellCode = isFolder(QFileInfo(path).absolutePath()) ? ShellCode::FileNotFound
                                                                         : ShellCode::PathNotFound;
            return outcome;
        }
        if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
            outcome.shellCode = ShellCode::AccessDenied;
            return outcome;
        }
        const std::optional<Launch> launch = launchFor(path, arguments);
        if (!launch) {
            outcome.shellCode = ShellCode::BadFormat;
            return outcome;
        }
        if (request.hidden && !request.errorOutputFile.isEmpty())
            return withErrorFile(*launch, request);
        return throughShell(*launch, request);
    }
};

StartOutcome StartProcess(const ProcessStart &request)
{
    return ProcessStarter::start(request);
}

QByteArray ProcessStartText(const QString &text)
{
    return text.toUtf8();
}

// Here, where State is complete: a constructor may have to destroy its members.
ChildProcess::ChildProcess() = default;

ChildProcess::ChildProcess(ChildProcess &&other) noexcept = default;

ChildProcess::~ChildProcess()
{
    // Windows keeps no zombies: letting the handles go is all there is to do.
    if (m_state && m_state->process)
        ::CloseHandle(m_state->process);
    if (m_state && m_state->job)
        ::CloseHandle(m_state->job);
}

qint64 ChildProcess::idOf(const State &state)
{
    return qint64(state.id);
}

std::optional<int> ChildProcess::awaitEnd(State &s, int timeoutMs)
{
    if (!s.process)
        return 0;
    const DWORD waited = ::WaitForSingleObject(s.process, DWORD(timeoutMs));
    if (waited == WAIT_TIMEOUT)
        return std::nullopt;
    // Ended (or the handle cannot be waited on, which no later wait would change). The
    // exit code is read from the ended process, so a code of 259 (STILL_ACTIVE) is
    // just a code.
    DWORD code = 0;
    return waited == WAIT_OBJECT_0 && ::GetExitCodeProcess(s.process, &code) ? int(code) : 0;
}

void ChildProcess::endAll(State &state)
{
    if (!state.process)
        return;
    // The exit code a stopped program reports on Windows (as for Ctrl+C).
    constexpr UINT kStoppedExitCode = 0xC000013A;
    if (!state.job || !::TerminateJobObject(state.job, kStoppedExitCode))
        ::TerminateProcess(state.process, kStoppedExitCode);
}

ScriptExpansion commandScriptExpansion()
{
    // Wine's own export: present in its ntdll only, so it tells its cmd.exe apart.
    static const ScriptExpansion expansion = ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"),
                                                              "wine_get_version")
                                                 ? ScriptExpansion::Twice
                                                 : ScriptExpansion::Once;
    return expansion;
}

} // namespace orbivane
