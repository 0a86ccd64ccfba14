// Orbivane: rotates every page of many PDF files in one batch. One window; the files
// and folders named on the command line go into its list as if dropped onto it. A
// later start by the same user hands its files to that window and ends.
#include "app/commandline.h"
#include "app/handedoveritems.h"
#include "app/instancechannel.h"
#include "app/stylesheetskin.h"
#include "app/taskbarprogress.h"
#include "core/places.h"
#include "core/settings.h"
#include "qtdialogs.h"
#include "ui/form1.h"

#include <QApplication>
#include <QTimer>

#include <memory>

int main(int argc, char **argv)
{
    // --help and --version answer on the terminal, also where there is no display.
    if (orbivane::AsksOnlyForText(argc, argv)) {
        QCoreApplication app(argc, argv);
        orbivane::DescribeApplication();
        orbivane::ParseCommandLine(app, argc, argv);
        return 0;
    }

    QApplication app(argc, argv);
    orbivane::DescribeApplication();
    const QList<QUrl> items = orbivane::ParseCommandLine(app, argc, argv);

    // The window already open takes the items; without one this start is the window.
    orbivane::InstanceChannel channel(orbivane::userInstanceChannel());
    if (channel.handOverOrListen(items) == orbivane::InstanceChannel::Outcome::HandedOver)
        return 0;

    orbivane::QtDialogs dialogs;
    orbivane::SettingsStore settings = orbivane::SettingsStore::forCurrentUser();
    orbivane::StyleSheetSkin skin;
    orbivane::Form1Context context{dialogs, settings, orbivane::programFolder()};
    context.skin = &skin;
    orbivane::Form1 form(std::move(context));
    dialogs.setOwner(&form);
    form.startUp();
    form.show();

    auto *handedOver = new orbivane::HandedOverItems(form);
    QObject::connect(&channel, &orbivane::InstanceChannel::itemsArrived, handedOver,
                     &orbivane::HandedOverItems::take);
    channel.startDelivering();
    const std::unique_ptr<orbivane::TaskbarProgress> taskbar = orbivane::desktopTaskbarProgress(
        &form);
    QObject::connect(
        &form, &orbivane::Form1::runProgressChanged, &form,
        [&taskbar](const orbivane::RunProgress &progress) { taskbar->show(progress); });

    // Added once the window is up, so a large folder fills a list the user can see.
    if (!items.isEmpty())
        QTimer::singleShot(0, &form, [&form, &items] { form.addItemsAsDropped(items); });
    return app.exec();
}
