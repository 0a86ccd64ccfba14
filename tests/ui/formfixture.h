// A fresh Form1 per test: scripted dialogs, its own settings file in a temporary
// folder (whose writes can be made to fail), shown on the offscreen platform.
#pragma once

#include "core/apperror.h"
#include "core/errortrap.h"
#include "core/settings.h"
#include "support/qtprinting.h"
#include "support/scripteddialogs.h"
#include "support/settingsfakes.h"
#include "support/testfiles.h"
#include "ui/form1.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace orbivane::testing {

class FormTest : public ::testing::Test
{
protected:
    FormTest()
    {
        auto backend = std::make_unique<FailableSettingsBackend>(
            makeIniSettingsBackend(settingsFile()), ErrorNumber::PathFileAccessError);
        m_backend = backend.get();
        m_settings = std::make_unique<SettingsStore>(std::move(backend));
    }

    // The window, created on first use so a test can prepare the store first.
    Form1 &form()
    {
        if (!m_form) {
            m_form = std::make_unique<Form1>(Form1Context{
                dialogs, *m_settings, programFolder.isEmpty() ? m_dir.path() : programFolder,
                shell ? *shell : systemDesktopShell()});
            m_form->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
        }
        return *m_form;
    }

    QString settingsFile() const { return m_dir.filePath(settingsFileName()); }

    // What a later start of the program would read for key.
    QString stored(const QString &key) const
    {
        return SettingsStore(settingsFile()).ReadSetting(key, QStringLiteral("<absent>"));
    }
    void store(const QString &key, const QString &text) const
    {
        SettingsStore(settingsFile()).WriteSetting(key, text);
    }
    void failWrites(bool fail) { m_backend->failWrites = fail; }

    // The start-up restoration as start-up runs it, under its own error report.
    void restore(const std::function<QString()> &desktop = [] {
        return QStringLiteral("/home/ann/Desktop/");
    })
    {
        ErrorTrap trap{dialogs, Procedure::Startup};
        form().restoreJobOptions(trap, desktop);
    }

    // The line numbers of the error boxes shown so far, in order.
    std::vector<int> reportedLines() const { return dialogs.reportedSteps(); }

    ScriptedDialogs dialogs;
    // Set before the first form(): the program folder (default: an empty temporary
    // one) and the desktop shell (default: the real one).
    QString programFolder;
    DesktopShell *shell = nullptr;

private:
    QTemporaryDir m_dir;
    FailableSettingsBackend *m_backend = nullptr;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<Form1> m_form;
};

} // namespace orbivane::testing
