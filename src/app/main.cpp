// Orbivane: rotates every page of many PDF files in one batch. One window; no
// command-line arguments of its own.
#include "app/stylesheetskin.h"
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
    orbivane::StyleSheetSkin skin;
    orbivane::Form1Context context{dialogs, settings, orbivane::programFolder()};
    context.skin = &skin;
    orbivane::Form1 form(std::move(context));
    dialogs.setOwner(&form);
    form.Form_Load();
    form.show();
    return app.exec();
}
