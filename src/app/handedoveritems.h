// Items another start of the program handed over (instancechannel.h), put into the
// window's list exactly as a drop of them would be, once the window can take a drop:
// at once, also during a run (they join the list for the next run), but not while it
// walks a folder or shows a message, where they wait in their order.
#pragma once

#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>

namespace orbivane {

class Form1;

class HandedOverItems final : public QObject
{
    Q_OBJECT
public:
    explicit HandedOverItems(Form1 &form);

    // Brings the window to the front and adds items as soon as it can.
    void take(const QList<QUrl> &items);
    bool waiting() const { return !m_waiting.isEmpty(); }

private:
    void addWhenFree();

    Form1 &m_form;
    QList<QList<QUrl>> m_waiting;
    bool m_adding = false; // adding may let events in; later items wait their turn
    QTimer m_retry;
};

} // namespace orbivane
