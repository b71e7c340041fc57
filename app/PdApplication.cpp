/*
 * Wraps every event delivery so an exception escaping a handler is reported through
 * house::reportError and the event counts as unhandled.
 */
#include "app/PdApplication.h"

#include "dialogs/HouseStyle.h"

#include <exception>

PdApplication::PdApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool PdApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &e) {
        house::reportError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        house::reportError(QCoreApplication::translate("house", "An unknown error occurred."));
    }
    return false;
}
