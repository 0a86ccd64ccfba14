#include "core/places.h"
#include "core/qtdialogs.h"
#include "core/settings.h"
#include "ui/form1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    orbivane::QtDialogs dialogs;
    orbivane::SettingsStore settings = orbivane::SettingsStore::forCurrentUser();
    orbivane::Form1 form({dialogs, settings, orbivane::programFolder()});
    dialogs.setOwner(&form);
    form.Form_Load();
    form.show();
    return app.exec();
}
