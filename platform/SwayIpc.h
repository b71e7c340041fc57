#pragma once
// sway's IPC socket ($SWAYSOCK): the i3 binary protocol, "i3-ipc", a length and a type, then the
// payload; the answer comes the same way, its payload JSON.

#include <QByteArray>
#include <QJsonDocument>

namespace swayipc {
constexpr quint32 runCommand = 0;
constexpr quint32 getOutputs = 3;
// One request over $SWAYSOCK and its JSON answer. Throws DesktopError.
QJsonDocument request(quint32 type, const QByteArray &payload);
// Runs sway commands; throws DesktopError naming the first that failed.
void runCommands(const QByteArray &commands);
} // namespace swayipc
