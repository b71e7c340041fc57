#pragma once
// Follows the style the desktop reports through the settings portal (color-scheme), for desktops
// with one wallpaper for both styles: while active it reads the style once and listens for its
// changes. Inactive (Legibility is not auto) it asks nothing and listens to nothing.

#include <QDBusMessage>
#include <QObject>
#include <optional>

class StyleWatch : public QObject {
    Q_OBJECT
public:
    explicit StyleWatch(QObject *parent = nullptr);
    ~StyleWatch() override;

    void setActive(bool active);
    bool active() const { return active_; }
    // The desktop prefers the dark style, as last reported (false before any answer).
    bool prefersDark() const { return dark_; }

signals:
    // The reported style differs from the one before.
    void changed();

public Q_SLOTS:
    // The portal's SettingChanged (the bus calls only public slots).
    void settingChanged(const QDBusMessage &message);

private:
    void read(bool readOne);
    void take(std::optional<unsigned> scheme);

    bool active_ = false;
    bool dark_ = false;
    int generation_ = 0; // answers to a read made before the last deactivation are dropped
};
