// A main window started the way the program starts it: its own program folder and
// settings file in a temporary folder, scripted dialogs, a desktop folder the test
// chooses, and a skin engine that is either the real one or a recording one.
#pragma once

#include "app/stylesheetskin.h"
#include "core/settings.h"
#include "job/consoletool.h"
#include "support/qtprinting.h"
#include "support/scripteddialogs.h"
#include "support/testfiles.h"
#include "ui/form1.h"
#include "ui/startup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace orbivane::testing {

inline const QString kBuiltProgramFolder = QStringLiteral(ORBIVANE_PROGRAM_DIR);

// Records the skin calls in order, as "<dispatch id> <arguments>".
class RecordingSkin final : public SkinEngine
{
public:
    void LoadSkin(const QString &file, const QString &section) override
    {
        calls.append(QStringLiteral("2 %1|%2").arg(file, section));
    }
    int Options() const override
    {
        calls.append(QStringLiteral("1 read"));
        return 4;
    }
    void SetOptions(int flags) override { calls.append(QStringLiteral("1 %1").arg(flags)); }
    void SetEnabled(bool on) override { calls.append(QStringLiteral("5 %1").arg(on)); }
    void SetPolishNow(bool on) override { calls.append(QStringLiteral("10 %1").arg(on)); }
    void ApplyWindow(QWidget *window) override
    {
        calls.append(QStringLiteral("3 %1").arg(window->objectName()));
    }
    mutable QStringList calls;
};

class AppTest : public ::testing::Test
{
protected:
    QString program() const { return m_program.path(); }
    QString settingsFile() const { return m_config.filePath(settingsFileName()); }
    void store(const QString &key, const QString &text) const
    {
        SettingsStore(settingsFile()).WriteSetting(key, text);
    }
    QString stored(const QString &key) const
    {
        return SettingsStore(settingsFile()).ReadSetting(key, QStringLiteral("<absent>"));
    }

    // Copies a file the build puts beside the program into the test's program folder.
    void ship(const QString &relative) const
    {
        const QString to = program() + relative;
        QDir().mkpath(to.section(u'/', 0, -2));
        writeBytes(to, readBytes(kBuiltProgramFolder + relative));
    }

    // The console tool's folder, as the build lays it out, with its files' permissions,
    // so a run from the window really rotates.
    void shipConsoleTool() const
    {
        for (const char16_t *file : kToolFiles) {
            const QString name = QString::fromUtf16(file);
            ship("/java/" + name);
            QFile::setPermissions(program() + "/java/" + name,
                                  QFile::permissions(kBuiltProgramFolder + "/java/" + name));
        }
    }

    // The window, created on first use with what the test prepared.
    Form1 &form()
    {
        if (!m_form) {
            m_settings = std::make_unique<SettingsStore>(settingsFile());
            Form1Context context{dialogs, *m_settings, program()};
            context.skin = skin;
            context.desktopLocation = [this] { return desktop; };
            m_form = std::make_unique<Form1>(std::move(context));
        }
        return *m_form;
    }

    std::vector<int> reportedLines() const
    {
        std::vector<int> lines;
        for (const ShownDialog &shown : dialogs.shown) {
            if (shown.caption == QLatin1String("Application Error"))
                lines.push_back(
                    shown.text.section(QStringLiteral("at line "), 1).section(u'\r', 0, 0).toInt());
        }
        return lines;
    }

    ScriptedDialogs dialogs;
    SkinEngine *skin = nullptr;
    QString desktop = QStringLiteral("/home/ann/Desktop");

private:
    QTemporaryDir m_program;
    QTemporaryDir m_config;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<Form1> m_form;
};

} // namespace orbivane::testing
