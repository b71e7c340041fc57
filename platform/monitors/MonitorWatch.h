#pragma once
// Tells when the monitors may have changed: one added or removed, moved, resized or scaled. It
// listens where each desktop tells: Qt's screens, the X server's RandR and root-window
// configuration events (a RandR monitor set or deleted sends only the latter), and sway's output
// events. Several signals come for one change; the listener waits for them to settle.

#include <QObject>
#include <memory>

class MonitorWatch : public QObject {
    Q_OBJECT
public:
    explicit MonitorWatch(QObject *parent = nullptr);
    ~MonitorWatch() override;

    struct X11;  // our connection to the X server
    struct Sway; // sway's IPC socket

Q_SIGNALS:
    void changed();

private:
    void watchScreen(class QScreen *screen);
    std::unique_ptr<X11> x11_;
    std::unique_ptr<Sway> sway_;
};
