#pragma once
// The style the desktop reports through the settings portal: org.freedesktop.appearance's
// color-scheme (0 no preference, 1 prefer dark, 2 prefer light).

#include <optional>

class QDBusMessage;
class QVariant;

namespace desktopstyle {

inline constexpr char service[] = "org.freedesktop.portal.Desktop";
inline constexpr char path[] = "/org/freedesktop/portal/desktop";
inline constexpr char interface[] = "org.freedesktop.portal.Settings";
inline constexpr char nameSpace[] = "org.freedesktop.appearance";
inline constexpr char key[] = "color-scheme";

// The value of a reply or signal argument, through the variants the portal wraps it in (Read
// wraps it twice, ReadOne once); nullopt when it is no number.
std::optional<unsigned> schemeValue(const QVariant &value);
// The call that reads it: ReadOne, or the older Read (readOne false).
QDBusMessage readCall(bool readOne);

// Whether the desktop prefers the dark style, read now over the session bus; nullopt without a
// portal that answers within timeoutMs (the older Read is tried where ReadOne is unknown).
std::optional<bool> readPrefersDark(int timeoutMs);

} // namespace desktopstyle
