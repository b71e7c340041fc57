/*
 * Builds two fixed-size frameless dialogs from the house helpers. The About/Help window's buttons
 * open the local help, the online help and the home page through weblinks. The other window points
 * to the full edition and closes once it has opened that page. Each constructor places labels,
 * read-only address fields and buttons at fixed pixel positions, routes each button to a member
 * handler, gives the closing button focus, and records itself in a global pointer. The About
 * window fills its title and product label on every show: showEvent calls FormShow before the base
 * showEvent.
 */
#include "dialogs/FormAbout.h"

#include "dialogs/WebLinks.h"
#include "settings/Config.h"

// Each pointer holds the last constructed instance of its dialog. It is null before the first
// construction and again after that instance is destroyed.
TFormAbout *FormAbout = nullptr;
TFormFull *FormFull = nullptr;

namespace {
// The field is read-only so the address can be selected and copied but not changed. ClickFocus
// lets a click focus it, but Tab never does. Zero margins start the text at the geometry's left
// edge, in line with the labels above.
QLineEdit *makeAddress(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *e = new QLineEdit(text, parent);
    e->setGeometry(geometry);
    e->setReadOnly(true);
    e->setFrame(false);
    e->setFocusPolicy(Qt::ClickFocus);
    e->setFont(house::arial(12, true));
    e->setTextMargins(0, 0, 0, 0);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Text, house::aqua);
    e->setPalette(p);
    return e;
}
} // namespace

TFormAbout::TFormAbout(QWidget *owner) : BorderlessDialog(owner, 414, 226, house::orange)
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(tr("About / Help"));
    const QFont bold = house::arial(13, true);
    // Label1 starts empty and LabelApp has no text yet; FormShow fills both each time the window
    // is shown.
    Label1 = house::makeTitle(this, QRect(1, 1, 412, 18), QString(), house::titleBrown, bold, house::orange);
    LabelApp = house::makeLabel(this, 26, 44, QString(), bold, house::aqua);
    Label2 = house::makeTitle(this, QRect(26, 74, 331, 16), QString::fromLatin1(creditLine), Qt::black, bold,
                              house::aqua, Qt::AlignLeft | Qt::AlignVCenter);
    // The two address fields sit 16 px apart, the home host above the contact address.
    Edit2 = makeAddress(this, QRect(27, 93, 233, 17), weblinks::webHost());
    Edit1 = makeAddress(this, QRect(27, 109, 191, 17), QString::fromLatin1(contactAddress));
    Edit2->setAccessibleName(tr("Home page"));
    Edit1->setAccessibleName(tr("Contact address"));
    const house::ButtonLook look = house::greenLook();
    SButton4 = house::makeButton(this, QRect(280, 43, 108, 25), tr("Home"), look,
                                 tr("Visit Home"), [this] { SButton4Click(); });
    SButton2 = house::makeButton(this, QRect(23, 177, 108, 25), tr("Help"), look,
                                 tr("Display Help"), [this] { SButton2Click(); });
    SButton3 = house::makeButton(this, QRect(152, 177, 108, 25), tr("Online Help"), look,
                                 tr("Display Online Help - may be NEWER!"), [this] { SButton3Click(); });
    SButton1 = house::makeButton(this, QRect(280, 177, 108, 25), tr("Close"), look, QString(),
                                 [this] { SButton1Click(); });
    SButton1->setFocus(); // Enter on opening closes, as Esc does
    FormAbout = this;
}

TFormAbout::~TFormAbout()
{
    // This check keeps a newer instance's registration if an older instance is destroyed after it.
    if (FormAbout == this)
        FormAbout = nullptr;
}

void TFormAbout::FormShow()
{
    Label1->setText(tr("About / Help"));
    // adjustSize runs after setText, so the label widens to fit the whole product title instead of
    // keeping the size it had while empty.
    LabelApp->setText(QString::fromStdString(productTitle));
    LabelApp->adjustSize();
}

void TFormAbout::showEvent(QShowEvent *event)
{
    // The texts are set before the base showEvent, which centres the window and lets Qt show it,
    // so the first paint already has them.
    FormShow();
    BorderlessDialog::showEvent(event);
}

void TFormAbout::SButton1Click() { close(); }
// The About window stays open after these three links, so the window itself is passed to
// weblinks::open.
void TFormAbout::SButton2Click() { weblinks::open(weblinks::localHelpUrl(Config.installDir), this); }
void TFormAbout::SButton3Click() { weblinks::open(weblinks::pageUrl(weblinks::onlineHelpPath), this); }
void TFormAbout::SButton4Click() { weblinks::open(weblinks::pageUrl(weblinks::homePagePath), this); }

TFormFull::TFormFull(QWidget *owner) : BorderlessDialog(owner, 398, 221, house::orange)
{
    setObjectName(QStringLiteral("FormFull"));
    //: The window's name in window lists: the full edition of the program.
    setWindowTitle(tr("Pellucarion Full"));
    const QFont bold = house::arial(13, true);
    // Child widgets that get no font of their own inherit this bold font.
    setFont(bold);
    Label1 = house::makeTitle(this, QRect(1, 1, 396, 18),
                              tr("A few words about full version of Pellucarion..."), house::titleBrown,
                              bold, house::orange);
    Label2 = house::makeTitle(this, QRect(14, 32, 364, 32),
                              tr("If you like this software, you should try the full version of "
                                 "Pellucarion! Here is a brief list of Pellucarion features:"),
                              Qt::black, bold, house::aqua, Qt::AlignLeft | Qt::AlignTop);
    // Word wrap lets the two sentences fill the label's 32 px height as two lines instead of one
    // clipped line.
    Label2->setWordWrap(true);
    Label3 = house::makeTitle(this, QRect(14, 80, 371, 79),
                              //: Four lines of at most 371 pixels each.
                              tr("- Easy Reminder service\n"
                                 "- Customizable calendar font, size, style and position\n"
                                 "- Wallpaper management from System Tray\n"
                                 "- Larger wallpaper browser"),
                              Qt::black, bold, Qt::white, Qt::AlignLeft | Qt::AlignTop);
    const house::ButtonLook look = house::greenLook();
    SButton2 = house::makeButton(this, QRect(16, 173, 216, 25), tr("Try it now for FREE"), look,
                                 QString(), [this] { SButton2Click(); });
    SButton1 = house::makeButton(this, QRect(270, 173, 108, 25), tr("No, later"), look, QString(),
                                 [this] { SButton1Click(); });
    SButton1->setFocus(); // Enter on opening only closes: no web page unasked
    FormFull = this;
}

TFormFull::~TFormFull()
{
    if (FormFull == this)
        FormFull = nullptr;
}

void TFormFull::SButton1Click() { close(); }

void TFormFull::SButton2Click()
{
    // This window closes at once: a failure is told over the window that opened it.
    weblinks::open(weblinks::pageUrl(weblinks::fullEditionPath), parentWidget());
    close();
}
