// Windows side of the taskbar progress (taskbarprogress.h): the window's taskbar button
// through ITaskbarList3, red once files failed, yellow while the run is stopping.
#include "taskbarprogress.h"

#include "core/windowsheader.h"

#include <QWidget>

#include <objbase.h>
#include <shobjidl.h>

namespace orbivane {

namespace {

class TaskbarButtonProgress final : public TaskbarProgress
{
public:
    TaskbarButtonProgress(QWidget *window, ITaskbarList3 *list)
        : m_window(window)
        , m_list(list)
    {
    }
    ~TaskbarButtonProgress() override { m_list->Release(); }

    void show(const RunProgress &progress) override
    {
        const HWND button = reinterpret_cast<HWND>(m_window->winId());
        if (!progress.running) {
            m_list->SetProgressState(button, TBPF_NOPROGRESS);
            return;
        }
        m_list->SetProgressValue(button, ULONGLONG(taskbarSteps(progress.percent)), 10000);
        m_list->SetProgressState(button, progress.stopping   ? TBPF_PAUSED
                                         : progress.failures ? TBPF_ERROR
                                                             : TBPF_NORMAL);
    }

private:
    QWidget *m_window;
    ITaskbarList3 *m_list;
};

class NoProgress final : public TaskbarProgress
{
public:
    void show(const RunProgress &) override {}
};

} // namespace

std::unique_ptr<TaskbarProgress> desktopTaskbarProgress(QWidget *window)
{
    // Qt has made this thread a COM apartment already; this only makes sure.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    ITaskbarList3 *list = nullptr;
    if (window
        && SUCCEEDED(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_ITaskbarList3, reinterpret_cast<void **>(&list)))
        && list) {
        if (SUCCEEDED(list->HrInit()))
            return std::make_unique<TaskbarButtonProgress>(window, list);
        list->Release();
    }
    return std::make_unique<NoProgress>();
}

} // namespace orbivane
