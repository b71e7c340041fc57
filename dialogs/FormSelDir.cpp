/*
 * Builds a directory picker from a list and a volume combo box. DirectoryListBox rebuilds all its
 * items on each setDirectory: the ancestors from "/" down, then the subdirectories one level
 * deeper. Each item keeps its full path under Qt::UserRole; activating it or pressing Enter moves
 * there, and a real change emits directoryChanged. DriveComboBox lists the mount points it finds
 * within a time limit. It moves the list when the user picks one, and follows directoryChanged to
 * show the volume that holds the directory. TFormSelDir links the two, and its OK and Cancel set
 * result to 1 or 0 and close.
 */
#include "dialogs/FormSelDir.h"

#include "fileio/TimeLimit.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStorageInfo>
#include <QTimer>

#include <stdexcept>

TFormSelDir *FormSelDir = nullptr;

namespace {
// Every row has the same 16 px height, which setUniformItemSizes lets the view rely on.
constexpr int itemHeight = 16;
const QColor frameColor(0, 191, 191);

// The same black-and-yellow palette goes on the list and on the combo box, covering each role
// either widget might paint with.
void styleList(QWidget *w, const QFont &font)
{
    w->setFont(font);
    QPalette p = w->palette();
    for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
        p.setColor(role, Qt::black);
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(role, Qt::yellow);
    p.setColor(QPalette::Highlight, QColor(0, 128, 128));
    p.setColor(QPalette::HighlightedText, Qt::white);
    w->setPalette(p);
}
} // namespace

DirectoryListBox::DirectoryListBox(QWidget *parent) : QListWidget(parent)
{
    setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    // setDirectory runs inside guard, so an unreadable directory is reported. The list is
    // unchanged, because setDirectory throws before clear().
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        house::guard([&] { enter(item); });
    });
    // If "/" also fails, the exception leaves the constructor.
    try {
        setDirectory(QDir::currentPath());
    } catch (const std::exception &) {
        setDirectory(QStringLiteral("/")); // the working directory was removed or is unreadable
    }
}

void DirectoryListBox::setDirectory(const QString &path)
{
    // An empty path is ignored and leaves the list as it is.
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    // cleanPath removes ".", ".." and trailing slashes, so "/home/ann/../bob/" becomes
    // "/home/bob".
    const QString dir = QDir::cleanPath(info.absoluteFilePath());
    QDir d(dir);
    // This test comes before clear(), so a failure leaves both the items and directory_ untouched.
    // The message is encoded with toLocal8Bit to match guard's fromLocal8Bit.
    if (!info.isDir() || !d.isReadable())
        throw std::runtime_error(tr("Cannot change to directory %1").arg(QDir::toNativeSeparators(path)).toLocal8Bit().toStdString());
    // Without QDir::Hidden, hidden directories are left out. The rest are sorted
    // case-insensitively in locale order.
    const QStringList subdirs =
        d.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase | QDir::LocaleAware);

    clear();
    // The path from the root down, each level indented one step further.
    QStringList parts = dir.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // walked gathers each ancestor's full path. For "/home/ann" the items are "/" → "/", "  home"
    // → "/home", "    ann" → "/home/ann", and the subdirectories at six spaces, such as
    // "/home/ann/docs". For "/" itself, parts is empty and the subdirectories sit at indent 1,
    // such as "/etc".
    QString walked = QStringLiteral("/");
    int depth = 0;
    auto add = [this](const QString &label, const QString &full, int indent) {
        auto *item = new QListWidgetItem(QString(indent * 2, QLatin1Char(' ')) + label, this);
        item->setData(Qt::UserRole, full);
        item->setSizeHint(QSize(0, itemHeight));
        return item;
    };
    QListWidgetItem *current = add(QStringLiteral("/"), walked, depth);
    for (const QString &part : parts) {
        walked = walked == QLatin1String("/") ? walked + part : walked + QLatin1Char('/') + part;
        current = add(part, walked, ++depth);
    }
    for (const QString &sub : subdirs)
        add(sub, dir == QLatin1String("/") ? dir + sub : dir + QLatin1Char('/') + sub, depth + 1);
    // current is the last ancestor added, which is the directory itself, never a subdirectory.
    setCurrentItem(current);
    // Entering the same directory again rebuilds the items but emits nothing, so
    // DriveComboBox::follow runs only on a real change.
    if (dir != directory_) {
        directory_ = dir;
        emit directoryChanged(directory_);
    }
}

void DirectoryListBox::enter(QListWidgetItem *item)
{
    if (item)
        setDirectory(item->data(Qt::UserRole).toString());
}

void DirectoryListBox::keyPressEvent(QKeyEvent *event)
{
    // Return and Enter move into the current entry. All other keys keep the list's normal
    // navigation.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        house::guard([&] { enter(currentItem()); });
        return;
    }
    QListWidget::keyPressEvent(event);
}

DriveComboBox::DriveComboBox(QWidget *parent) : QComboBox(parent)
{
    bool timedOut = false;
    // The constructor may block for up to 3 s while the volumes are read.
    addItems(volumes(3000, &timedOut));
    // Said once per run: the dialog is opened again and again.
    static bool told = false;
    // told is a function-local static, shared by all instances for the whole process.
    if (timedOut && !told) {
        told = true;
        // singleShot(0) puts the report off until the event loop runs again, after the constructor
        // has returned.
        QTimer::singleShot(0, [] {
            house::reportError(DriveComboBox::tr("The mounted volumes did not answer (a network drive that is gone?); "
                                                  "only / is listed."));
        });
    }
    // textActivated fires only on a user's choice, not on follow's setCurrentIndex, so following
    // the list never moves it back.
    connect(this, &QComboBox::textActivated, this, [this](const QString &mount) {
        house::guard([&] {
            // dirList_ is null until setDirList is called. An error from setDirectory is reported
            // by guard.
            if (dirList_)
                dirList_->setDirectory(mount);
        });
    });
}

QStringList DriveComboBox::volumes(int limitMs, bool *timedOut)
{
    // File systems that hold the user's files: on a block device, or mounted over the network.
    static const QList<QByteArray> networkTypes = {"nfs", "nfs4", "cifs", "smb3", "fuse.sshfs", "9p", "virtiofs"};
    // "/" is always listed, even when the volumes time out.
    QStringList mounts{QStringLiteral("/")};
    // Each volume is asked for its size and state, which waits on a dead network mount.
    const std::optional<QList<QStorageInfo>> volumes =
        runWithin<QList<QStorageInfo>>(limitMs, [] { return QStorageInfo::mountedVolumes(); });
    // An empty optional from runWithin counts as a timeout.
    if (timedOut)
        *timedOut = !volumes;
    if (!volumes)
        return mounts;
    for (const QStorageInfo &v : *volumes) {
        if (!v.isValid() || !v.isReady())
            continue;
        const QString root = v.rootPath();
        // This also skips the root volume, since "/" is already first.
        if (mounts.contains(root))
            continue;
        // "/dev/sda1" counts as a block device and "/dev/loop3" does not. A device name such as
        // "tmpfs" lacks "/dev/", so that volume is listed only if its type is one of the network
        // types.
        const bool blockDevice = v.device().startsWith("/dev/") && !v.device().startsWith("/dev/loop");
        if (blockDevice || networkTypes.contains(v.fileSystemType()))
            mounts << root;
    }
    // Sorting from begin()+1 keeps "/" first. The rest are ordered by plain, case-sensitive
    // QString comparison.
    std::sort(mounts.begin() + 1, mounts.end());
    return mounts;
}

void DriveComboBox::setDirList(DirectoryListBox *list)
{
    dirList_ = list;
    // Calling follow here matches the combo box to the list's current directory before any signal
    // arrives.
    follow(list->directory());
    connect(list, &DirectoryListBox::directoryChanged, this, &DriveComboBox::follow);
}

// Shows the volume that holds the list's directory: the longest mount point above it.
void DriveComboBox::follow(const QString &directory)
{
    // best starts at index 0, which is "/", so some mount always qualifies. With mounts "/",
    // "/home" and "/home/ann/nas", the directory "/home/annex" picks "/home", while "/homework"
    // picks "/" because "/home/" is not a prefix of it.
    int best = 0;
    for (int i = 0; i < count(); ++i) {
        const QString m = itemText(i);
        // "/" needs its own case, since "/" + "/" is "//", which prefixes no cleaned path.
        const bool above = m == QLatin1String("/") || directory == m || directory.startsWith(m + QLatin1Char('/'));
        if (above && m.size() > itemText(best).size())
            best = i;
    }
    setCurrentIndex(best);
}

TFormSelDir::TFormSelDir(QWidget *owner) : BorderlessDialog(owner, 271, 259, frameColor)
{
    setObjectName(QStringLiteral("FormSelDir"));
    setWindowTitle(tr("Change motion pictures directory"));
    Label2 = house::makeTitle(this, QRect(1, 1, 269, 16), tr("Change images collection directory"),
                              house::teal, house::arial(13, true), Qt::white);
    const QFont listFont = house::sansSerif(11, true);
    DirectoryListBox1 = new DirectoryListBox(this);
    DirectoryListBox1->setGeometry(17, 33, 239, 143);
    styleList(DirectoryListBox1, listFont);
    DriveComboBox1 = new DriveComboBox(this);
    DriveComboBox1->setGeometry(15, 182, 240, 19);
    styleList(DriveComboBox1, listFont);
    // setDirList needs both widgets to exist; it syncs the combo box at once and keeps it synced
    // afterwards.
    DriveComboBox1->setDirList(DirectoryListBox1);

    house::ButtonLook ok{QColor(0, 100, 0), 9, 6, 0.7, 0.8, 20, Qt::yellow};
    house::ButtonLook cancel{QColor(191, 63, 0), 9, 6, 0.4, 0.8, 20, Qt::yellow};
    SButton1 = house::makeButton(this, QRect(14, 227, 117, 23), tr("OK"), ok, QString(),
                                 [this] { SButton1Click(); });
    SButton2 = house::makeButton(this, QRect(140, 227, 117, 23), tr("Cancel"), cancel, QString(),
                                 [this] { SButton2Click(); });
    setTabOrder(DirectoryListBox1, DriveComboBox1);
    DirectoryListBox1->setAccessibleName(Label2->text());
    // The focus ring appears round the list only while the list has keyboard focus.
    house::showFocusFrame(DirectoryListBox1, frameColor);
    DirectoryListBox1->setFocus();
    FormSelDir = this;
}

TFormSelDir::~TFormSelDir()
{
    if (FormSelDir == this)
        FormSelDir = nullptr;
}

void TFormSelDir::SButton1Click()
{
    result = 1;
    close();
}

void TFormSelDir::SButton2Click()
{
    result = 0;
    close();
}
