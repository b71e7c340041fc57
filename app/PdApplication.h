#pragma once
// The application object: an error raised by any handler is shown to the user and the program
// goes on, instead of unwinding out of the event loop.

#include <QApplication>

class PdApplication : public QApplication {
    Q_OBJECT
public:
    PdApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
