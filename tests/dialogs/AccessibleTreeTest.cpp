// Every control of the dialogs reaches assistive tools with a name and the right role.
#include "AccessibleTree.h"

#include "dialogs/FormAbout.h"
#include "dialogs/FormAddress.h"
#include "dialogs/FormSelDir.h"
#include "dialogs/SBox.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using pdtest::accessibleTree;
using pdtest::describe;
using pdtest::nodeOf;

// Checks the roles and names of `expected` and that no control of the tree goes unnamed.
void expectTree(QWidget *window, const std::map<QWidget *, std::pair<QAccessible::Role, QString>> &expected)
{
    // The walk starts at the window's own interface, so front() is the window itself, hence the
    // Dialog role check on it.
    const auto tree = accessibleTree(window);
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree.front().role, QAccessible::Dialog);
    EXPECT_FALSE(tree.front().name.isEmpty()) << "the window is named";
    for (const auto &[widget, want] : expected) {
        const pdtest::AccessibleNode *n = nodeOf(tree, widget);
        // ASSERT leaves only this helper, not the test; the message carries the class name and the
        // whole tree so the missing widget can be found in the dump.
        ASSERT_NE(n, nullptr) << widget->metaObject()->className() << "\n" << describe(tree).toStdString();
        EXPECT_EQ(n->role, want.first) << want.second.toStdString();
        EXPECT_EQ(n->name, want.second);
    }
    for (const auto &n : tree) {
        // Only visible nodes with a control role must be named, so hidden parts may stay unnamed.
        if (pdtest::isControlRole(n.role) && !n.state.invisible) { // a closed pop-up's list is no control
            EXPECT_FALSE(n.name.trimmed().isEmpty()) << "unnamed control in\n" << describe(tree).toStdString();
        }
    }
}

TEST(AccessibleTree, MessageBox)
{
    TSBox box(nullptr);
    // The captions are set before the walk, since the names checked below are the labels' texts.
    box.setWindowTitle(QStringLiteral("Ooops!"));
    box.LabelCaption->setText(QStringLiteral("Ooops!"));
    box.LabelText->setText(QStringLiteral("Please select an image."));
    expectTree(&box, {{box.LabelCaption, {QAccessible::StaticText, QStringLiteral("Ooops!")}},
                      {box.LabelText, {QAccessible::StaticText, QStringLiteral("Please select an image.")}},
                      {box.SButton1, {QAccessible::Button, QStringLiteral("Close")}}});
}

TEST(AccessibleTree, About)
{
    TFormAbout about(nullptr);
    // FormShow runs before the tree is taken, so what it prepares is in place when the names are
    // checked.
    about.FormShow();
    expectTree(&about, {{about.SButton4, {QAccessible::Button, QStringLiteral("Home")}},
                        {about.SButton2, {QAccessible::Button, QStringLiteral("Help")}},
                        {about.SButton3, {QAccessible::Button, QStringLiteral("Online Help")}},
                        {about.SButton1, {QAccessible::Button, QStringLiteral("Close")}},
                        {about.Edit2, {QAccessible::EditableText, QStringLiteral("Home page")}},
                        {about.Edit1, {QAccessible::EditableText, QStringLiteral("Contact address")}}});
}

TEST(AccessibleTree, FullEdition)
{
    TFormFull full(nullptr);
    expectTree(&full, {{full.SButton2, {QAccessible::Button, QStringLiteral("Try it now for FREE")}},
                       {full.SButton1, {QAccessible::Button, QStringLiteral("No, later")}},
                       {full.Label1, {QAccessible::StaticText, full.Label1->text()}}});
}

TEST(AccessibleTree, DirectoryDialog)
{
    TFormSelDir dialog(nullptr);
    expectTree(&dialog,
               {{dialog.DirectoryListBox1, {QAccessible::List, QStringLiteral("Change images collection directory")}},
                // A combo box is named by the volume it shows.
                {dialog.DriveComboBox1, {QAccessible::ComboBox, dialog.DriveComboBox1->currentText()}},
                {dialog.SButton1, {QAccessible::Button, QStringLiteral("OK")}},
                {dialog.SButton2, {QAccessible::Button, QStringLiteral("Cancel")}}});
}

TEST(AccessibleTree, AddressDialog)
{
    TFormAddress dialog(nullptr);
    // The address is filled in before the walk, yet the edit's name stays "Address": unlike the
    // combo box, the edit's name does not follow its content.
    dialog.EditAddress->setText(QStringLiteral("https://ann@example.org/work.ics"));
    expectTree(&dialog, {{dialog.EditAddress, {QAccessible::EditableText, QStringLiteral("Address")}},
                         {dialog.EditPassword, {QAccessible::EditableText, QStringLiteral("Password")}},
                         {dialog.SButtonOK, {QAccessible::Button, QStringLiteral("OK")}},
                         {dialog.SButtonCancel, {QAccessible::Button, QStringLiteral("Cancel")}}});
}

} // namespace
