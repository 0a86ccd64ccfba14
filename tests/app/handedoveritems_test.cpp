// Items handed over by another start reach the list as a drop of them would, once the
// window could take a drop: at once (also during a run), later while it walks a folder
// or shows a message, always in the order they came.
#include "app/handedoveritems.h"
#include "appfixture.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

class HandedOverTest : public AppTest
{
protected:
    QUrl file(const QString &name)
    {
        const QString path = m_files.filePath(name);
        writeBytes(path, readBytes(corpusFile("minimal.pdf")));
        return QUrl::fromLocalFile(path);
    }
    QStringList rows()
    {
        QStringList texts;
        for (int i = 1; i <= form().rowCount(); ++i)
            texts.append(QDir::fromNativeSeparators(form().rowText(i)));
        return texts;
    }
    QTemporaryDir m_files;
};

TEST_F(HandedOverTest, ItemsWaitWhileTheWindowCouldNotTakeADropAndKeepTheirOrder)
{
    HandedOverItems handedOver(form());
    const QUrl a = file("a.pdf"), b = file("b c.pdf"), c = file("d.pdf");

    handedOver.take({a});
    QTest::qWait(50);
    EXPECT_EQ(rows(), QStringList{a.toLocalFile()}) << "a free window adds at once";

    // Busy walking a folder: the items wait, then come in the order they were handed.
    form().setMousePointer(Pointer::Hourglass);
    handedOver.take({b});
    handedOver.take({c});
    QTest::qWait(500);
    EXPECT_EQ(form().rowCount(), 1);
    EXPECT_TRUE(handedOver.waiting());
    form().setMousePointer(Pointer::Default);
    QTest::qWait(500);
    EXPECT_EQ(rows(), (QStringList{a.toLocalFile(), b.toLocalFile(), c.toLocalFile()}));
    EXPECT_FALSE(handedOver.waiting());
}

TEST_F(HandedOverTest, AMessageOnScreenHoldsThemUntilItCloses)
{
    HandedOverItems handedOver(form());
    const QUrl a = file("a.pdf");
    int rowsWhileShown = -1;
    QTimer::singleShot(0, [&] {
        handedOver.take({a});
        QTimer::singleShot(400, [&] {
            rowsWhileShown = form().rowCount();
            if (QWidget *box = QApplication::activeModalWidget())
                box->close();
        });
    });
    QMessageBox box(QMessageBox::Information, "Orbivane", "Done.", QMessageBox::Ok, &form());
    box.exec();
    QTest::qWait(500);
    EXPECT_EQ(rowsWhileShown, 0);
    EXPECT_EQ(rows(), QStringList{a.toLocalFile()});
}

} // namespace
