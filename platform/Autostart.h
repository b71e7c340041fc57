#pragma once
// The user's XDG autostart entry of the tray program.
#include <QString>

// $XDG_CONFIG_HOME/autostart/<application id>.desktop (default ~/.config/autostart/...).
QString autostartEntryPath();
// The name versions before the application id used: pellucarion-diri.desktop.
QString legacyAutostartEntryPath();

// Moves an entry of an older version to today's name, so that a session never starts the program
// twice: renamed, with its icon's new name and every line the user changed kept, when there is no
// entry of today's name; removed when there is. Returns false, with the reason, when a file could
// not be written or removed; nothing to move is success.
bool migrateAutostartEntry(QString *error = nullptr);
