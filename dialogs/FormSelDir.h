#pragma once
// The directory selection dialog: a directory list (the path from the root down to the current
// directory, then its subdirectories) and a list of the mounted volumes.

#include "dialogs/HouseStyle.h"

#include <QComboBox>
#include <QListWidget>

// Shows the current directory's path from "/" down, followed by its subdirectories; a
// double-click or Enter on an entry moves into it.
class DirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit DirectoryListBox(QWidget *parent);

    QString directory() const { return directory_; }
    // Moves the list to `path` (relative paths against the process's current directory). An
    // empty value is ignored; a directory that cannot be entered throws std::runtime_error.
    void setDirectory(const QString &path);

signals:
    void directoryChanged(const QString &path);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void enter(QListWidgetItem *item);
    QString directory_;
};

// The mounted volumes that hold real file systems; choosing one moves the linked list there.
class DriveComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit DriveComboBox(QWidget *parent);
    void setDirList(DirectoryListBox *list);
    // Mount points of the real file systems, "/" first. A mount that is gone (a network file
    // system) can hang the look at them: after limitMs only "/" is given, with *timedOut set.
    static QStringList volumes(int limitMs = 3000, bool *timedOut = nullptr);

private:
    void follow(const QString &directory);
    DirectoryListBox *dirList_ = nullptr;
};

class TFormSelDir : public house::BorderlessDialog {
    Q_OBJECT
public:
    explicit TFormSelDir(QWidget *owner);
    ~TFormSelDir() override;

    // 1 after OK, 0 after Cancel or any other way of closing.
    int result = 0;

    QLabel *Label2;
    DirectoryListBox *DirectoryListBox1;
    DriveComboBox *DriveComboBox1;
    QWidget *SButton1;
    QWidget *SButton2;

    void SButton1Click();
    void SButton2Click();
};

extern TFormSelDir *FormSelDir;
