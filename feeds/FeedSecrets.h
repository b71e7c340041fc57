#pragma once
// The password or token of a calendar address, kept in the desktop's secret store (the Secret
// Service: GNOME Keyring, KWallet) through QtKeychain, under the address without a password.
// Never written to the settings, the cache or the log.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace feeds {

// Reads the secret of source; done gets it, or nothing when there is none or no store answers
// (error then says why). Asynchronous: the answer comes through the event loop.
void readSecret(const QString &source, std::function<void(std::optional<QString> secret, QString error)> done);
// The same, waiting for the answer (the command-line tool).
std::optional<QString> readSecretNow(const QString &source, QString *error = nullptr);
// Stores (or, with an empty secret, removes) the secret of source; false with the reason.
bool storeSecretNow(const QString &source, const QString &secret, QString *error);

} // namespace feeds
