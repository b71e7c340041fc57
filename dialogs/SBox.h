#pragma once
// The program's own message box: a title bar, a centred word-wrapped text and a Close button,
// grown to the height of the text.

#include "dialogs/HouseStyle.h"

#include <QWidget>

// A centred, word-wrapped text on a fixed width whose height follows the text: 16 pixels a line.
class WrapLabel : public QWidget {
    Q_OBJECT
public:
    static constexpr int lineHeight = 16;

    WrapLabel(QWidget *parent, int x, int y, int width);
    void setText(const QString &text);
    QString text() const { return text_; }
    int lineCount() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList wrappedLines() const;
    QString text_;
};

class TSBox : public house::BorderlessDialog {
    Q_OBJECT
public:
    explicit TSBox(QWidget *owner);
    ~TSBox() override;

    QLabel *LabelCaption;
    WrapLabel *LabelText;
    QWidget *SButton1;

    // The layout rule: the button 20 pixels under the text but not above 80, the window 20
    // pixels under the button.
    void FormShow();
    void SButton1Click();

protected:
    void showEvent(QShowEvent *event) override;
    // Enter and Space press the Close button wherever the focus is; Esc closes as in any dialog.
    void keyPressEvent(QKeyEvent *event) override;
};

extern TSBox *SBox;

// Shows the box modally over `owner` and returns once the user has closed it. Callers set
// Config.busy around it.
void showMessageBox(const QString &caption, const QString &text, QWidget *owner);
