#pragma once
// What every call to a desktop throws when it fails: a message meant for the user.

#include <QString>
#include <stdexcept>

class DesktopError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit DesktopError(const QString &message) : std::runtime_error(message.toStdString()) {}
};
