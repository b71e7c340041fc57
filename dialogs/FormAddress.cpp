/*
 * Builds a dialog that asks for a calendar address and, only when that address carries a user
 * name, a masked password. Every edit of the address runs EditAddressChange, which enables or
 * disables the password field and swaps the note under the fields. OK, by button or by Enter in
 * either field, asks the optional check callback. A refusal is shown in orange and the dialog
 * stays open; otherwise result becomes 1 and the dialog closes, while Cancel sets 0. paintEvent
 * draws a frame round each field over the base dialog's own painting.
 */
#include "dialogs/FormAddress.h"

#include <QPainter>
#include <QUrl>

TFormAddress *FormAddress = nullptr;

namespace {

constexpr int windowWidth = 440;
constexpr int fieldLeft = 112;
// 440 - 12 - 112 = 316, so the fields end 12 px from the right edge, matching the labels' 12 px
// left margin.
constexpr int fieldWidth = windowWidth - 12 - fieldLeft;

// The Active and Inactive groups get the same colours, so a field keeps its brown base and white
// text when the dialog loses focus.
void styleField(QLineEdit *edit)
{
    edit->setFont(house::arial(13, false));
    edit->setFrame(false);
    QPalette p = edit->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, house::optionsBrown);
        p.setColor(group, QPalette::Text, Qt::white);
    }
    // Closed while the address names nobody: it looks it.
    p.setColor(QPalette::Disabled, QPalette::Base, house::optionsBrown);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    // Highlight colours are set for every group at once, so selected text looks the same whether
    // the field is enabled or not.
    p.setColor(QPalette::Highlight, QColor(92, 125, 186));
    p.setColor(QPalette::HighlightedText, Qt::white);
    edit->setPalette(p);
}

} // namespace

TFormAddress::TFormAddress(QWidget *owner) : BorderlessDialog(owner, windowWidth, 160, house::orange, house::optionsBrown)
{
    setObjectName(QStringLiteral("FormAddress"));
    setWindowTitle(tr("Calendar address"));
    const QFont regular = house::arial(13, false);
    Label1 = house::makeTitle(this, QRect(1, 1, windowWidth - 2, 16), tr("Calendar address"), house::titleBrown,
                              house::arial(13, true), house::orange);
    LabelAddress = house::makeLabel(this, 12, 33, tr("Address"), regular, house::aqua);
    EditAddress = new QLineEdit(this);
    EditAddress->setObjectName(QStringLiteral("EditAddress"));
    EditAddress->setGeometry(fieldLeft, 30, fieldWidth, 22);
    styleField(EditAddress);
    EditAddress->setPlaceholderText(QStringLiteral("https://"));
    LabelPassword = house::makeLabel(this, 12, 65, tr("Password"), regular, house::aqua);
    EditPassword = new QLineEdit(this);
    EditPassword->setObjectName(QStringLiteral("EditPassword"));
    EditPassword->setGeometry(fieldLeft, 62, fieldWidth, 22);
    styleField(EditPassword);
    EditPassword->setEchoMode(QLineEdit::Password);

    LabelNote = new QLabel(this);
    LabelNote->setObjectName(QStringLiteral("LabelNote"));
    LabelNote->setGeometry(12, 92, windowWidth - 24, 32);
    LabelNote->setFont(regular);
    LabelNote->setWordWrap(true);
    LabelNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The buttons are right-aligned. Cancel starts at 440 - 12 - 100 = 328, and OK at 440 - 12 -
    // 200 - 8 = 220, so OK ends at 320 and leaves an 8 px gap.
    const house::ButtonLook ok{QColor(0, 119, 0), 7, 5, 0.6, 0.7, 20, house::aqua};
    const house::ButtonLook cancel{QColor(191, 63, 0), 7, 5, 0.4, 0.8, 20, house::aqua};
    SButtonOK = house::makeButton(this, QRect(windowWidth - 12 - 2 * 100 - 8, 127, 100, 23), tr("OK"), ok, QString(),
                                  [this] { SButtonOKClick(); });
    SButtonCancel = house::makeButton(this, QRect(windowWidth - 12 - 100, 127, 100, 23), tr("Cancel"), cancel,
                                      QString(), [this] { SButtonCancelClick(); });

    // The handler runs inside guard, so an exception is reported instead of leaving the slot.
    connect(EditAddress, &QLineEdit::textChanged, this, [this] { house::guard([this] { EditAddressChange(); }); });
    // Enter in either field is OK, as in any dialog with a default button.
    for (QLineEdit *edit : {EditAddress, EditPassword})
        connect(edit, &QLineEdit::returnPressed, this, [this] { house::guard([this] { SButtonOKClick(); }); });
    // The tab order is address, password, OK, Cancel; a disabled password field is skipped by Qt.
    setTabOrder(EditAddress, EditPassword);
    setTabOrder(EditPassword, SButtonOK);
    setTabOrder(SButtonOK, SButtonCancel);
    EditAddress->setAccessibleName(LabelAddress->text());
    EditPassword->setAccessibleName(LabelPassword->text());
    // This call runs once with the empty address, which has no user: the password starts disabled
    // and the note shows the accepted address forms.
    EditAddressChange();
    EditAddress->setFocus();
    FormAddress = this;
}

TFormAddress::~TFormAddress()
{
    if (FormAddress == this)
        FormAddress = nullptr;
}

bool TFormAddress::namesUser() const { return !QUrl(address()).userName().isEmpty(); }

void TFormAddress::EditAddressChange()
{
    EditPassword->setEnabled(namesUser());
    // The note goes back to aqua on every edit, because a refusal in SButtonOKClick turned it
    // orange.
    QPalette p = LabelNote->palette();
    p.setColor(QPalette::WindowText, house::aqua);
    LabelNote->setPalette(p);
    LabelNote->setText(namesUser() ? tr("The password is kept in the desktop's secret store, never in the settings.")
                                   : tr("An http, https or webcal address of an iCalendar file."));
}

void TFormAddress::SButtonOKClick()
{
    // With no check set, every address is accepted, an empty one included.
    const QString problem = check ? check(address()) : QString();
    if (!problem.isEmpty()) {
        QPalette p = LabelNote->palette();
        p.setColor(QPalette::WindowText, house::orange);
        LabelNote->setPalette(p);
        LabelNote->setText(problem);
        // Focus returns to the address so the user can correct it at once.
        EditAddress->setFocus();
        return;
    }
    result = 1;
    close();
}

void TFormAddress::SButtonCancelClick()
{
    result = 0;
    close();
}

void TFormAddress::paintEvent(QPaintEvent *event)
{
    // The base class paints the background and dialog frame first, and the field frames go on top.
    // adjusted(-1,-1,1,1) puts each frame just outside its field: the address field at
    // (112,30,316×22) gets a frame at (111,29,318×24).
    BorderlessDialog::paintEvent(event);
    QPainter p(this);
    for (const QLineEdit *edit : {EditAddress, EditPassword})
        house::drawFrame(p, edit->geometry().adjusted(-1, -1, 1, 1),
                         edit->isEnabled() ? house::aqua : QColor(0, 128, 128));
}
