/*
 * Both dialog classes expose their widgets as public members, which their constructors create.
 * Their click handlers are public too, so the button lambdas and other code can call them. Each
 * constructor sets the extern pointer declared at the end.
 */
#pragma once
// The About window and the window about the full edition.

#include "dialogs/HouseStyle.h"

#include <QLineEdit>

class TFormAbout : public house::BorderlessDialog {
    Q_OBJECT
public:
    // Both are Latin-1 literals, which the .cpp turns into QString with fromLatin1.
    static constexpr const char *creditLine = "Copyright (c) 2026 Brastelmark Group";
    static constexpr const char *contactAddress = "support@brastelmark.example";

    explicit TFormAbout(QWidget *owner);
    ~TFormAbout() override;

    QLabel *Label1;
    QLabel *LabelApp;
    QLabel *Label2;
    QLineEdit *Edit2;
    QLineEdit *Edit1;
    QWidget *SButton4;
    QWidget *SButton2;
    QWidget *SButton3;
    QWidget *SButton1;

    void FormShow();
    void SButton1Click();
    void SButton2Click();
    void SButton3Click();
    void SButton4Click();

protected:
    void showEvent(QShowEvent *event) override;
};

class TFormFull : public house::BorderlessDialog {
    Q_OBJECT
public:
    explicit TFormFull(QWidget *owner);
    ~TFormFull() override;

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QWidget *SButton2;
    QWidget *SButton1;

    void SButton1Click();
    void SButton2Click();
};

extern TFormAbout *FormAbout;
extern TFormFull *FormFull;
