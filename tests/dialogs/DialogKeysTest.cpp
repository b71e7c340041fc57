// The keys every dialog answers: Esc closes, and in the message box Enter and Space press Close.
#include "dialogs/FormAbout.h"
#include "dialogs/FormAddress.h"
#include "dialogs/FormSelDir.h"
#include "dialogs/SBox.h"
#include "dialogs/WebLinks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct DialogCase {
    const char *name;
    std::function<std::unique_ptr<QDialog>()> make;
    // The button that has the focus when the dialog opens, by its caption.
    QString focusedCaption;
};

void PrintTo(const DialogCase &c, std::ostream *os) { *os << c.name; }

QString focusedCaption(QDialog &dialog)
{
    QWidget *focus = dialog.focusWidget();
    auto *button = qobject_cast<QAbstractButton *>(focus);
    return button ? button->text() : QString();
}

// Opens the dialog modally, sends `key` to whatever has the focus in it, and tells whether the
// key closed it (false when it was still open afterwards and had to be closed here).
bool keyCloses(QDialog &dialog, Qt::Key key, QString *focused = nullptr)
{
    bool closedByKey = false;
    QTimer::singleShot(0, [&] {
        if (focused)
            *focused = focusedCaption(dialog);
        QWidget *target = dialog.focusWidget() ? dialog.focusWidget() : &dialog;
        QTest::keyClick(target, key);
        closedByKey = !dialog.isVisible();
        if (!closedByKey)
            dialog.close();
    });
    dialog.exec();
    return closedByKey;
}

class DialogKeys : public ::testing::TestWithParam<DialogCase> {
protected:
    void SetUp() override { weblinks::setOpener([this](const QUrl &url, const std::function<void()> &) { opened << url; }); }
    void TearDown() override { weblinks::setOpener(nullptr); }
    QList<QUrl> opened;
};

TEST_P(DialogKeys, EscCloses)
{
    auto dialog = GetParam().make();
    QString focused;
    EXPECT_TRUE(keyCloses(*dialog, Qt::Key_Escape, &focused));
    EXPECT_EQ(focused, GetParam().focusedCaption);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_P(DialogKeys, EnterOnOpeningOpensNoPage)
{
    auto dialog = GetParam().make();
    keyCloses(*dialog, Qt::Key_Return);
    EXPECT_TRUE(opened.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Every, DialogKeys,
    ::testing::Values(
        DialogCase{"MessageBox", [] { return std::make_unique<TSBox>(nullptr); }, QStringLiteral("Close")},
        DialogCase{"About", [] { return std::make_unique<TFormAbout>(nullptr); }, QStringLiteral("Close")},
        DialogCase{"FullEdition", [] { return std::make_unique<TFormFull>(nullptr); }, QStringLiteral("No, later")},
        DialogCase{"Directory", [] { return std::make_unique<TFormSelDir>(nullptr); }, QString()},
        DialogCase{"Address", [] { return std::make_unique<TFormAddress>(nullptr); }, QString()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MessageBoxKeys, EnterAndSpacePressClose)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        TSBox onButton(nullptr);
        EXPECT_TRUE(keyCloses(onButton, key)) << "with the focus on Close, key " << key;

        // Wherever the focus is, the box itself presses its button.
        TSBox elsewhere(nullptr);
        elsewhere.SButton1->setFocusPolicy(Qt::NoFocus);
        bool closed = false;
        QTimer::singleShot(0, [&] {
            QTest::keyClick(&elsewhere, key);
            closed = !elsewhere.isVisible();
            if (!closed)
                elsewhere.close();
        });
        elsewhere.exec();
        EXPECT_TRUE(closed) << "key " << key;
    }
}

} // namespace
