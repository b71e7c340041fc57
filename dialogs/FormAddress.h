#pragma once
// Asks for the address of a calendar on the web and, when the address names a user, that user's
// password, in a masked field. The dialog only asks; what becomes of the answer (the password
// goes to the desktop's secret store) is the caller's business.

#include "dialogs/HouseStyle.h"

#include <QLineEdit>
#include <QString>

#include <functional>

class TFormAddress : public house::BorderlessDialog {
    Q_OBJECT
public:
    explicit TFormAddress(QWidget *owner);
    ~TFormAddress() override;

    // 1 after OK, 0 after Cancel or any other way of closing.
    int result = 0;
    // Asked on OK: what is wrong with the address, empty when it is taken. A refusal keeps the
    // dialog open with the reason under the fields.
    std::function<QString(const QString &address)> check;

    QLabel *Label1; // title bar
    QLabel *LabelAddress;
    QLineEdit *EditAddress;
    QLabel *LabelPassword;
    QLineEdit *EditPassword; // open only while the address names a user
    QLabel *LabelNote;       // what happens to the password, or why OK was refused
    QWidget *SButtonOK;
    QWidget *SButtonCancel;

    QString address() const { return EditAddress->text().trimmed(); }
    QString password() const { return EditPassword->text(); }
    // Whether the address as typed names a user ("https://ann@host/..."), who has a password.
    bool namesUser() const;

    void EditAddressChange();
    void SButtonOKClick();
    void SButtonCancelClick();

protected:
    void paintEvent(QPaintEvent *event) override;
};

extern TFormAddress *FormAddress;
