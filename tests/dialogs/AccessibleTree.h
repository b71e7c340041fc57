#pragma once
// What assistive tools see of a window: its accessible tree, depth first.

#include <QAccessible>
#include <QString>

#include <vector>

class QWidget;

namespace pdtest {

struct AccessibleNode {
    QAccessible::Role role;
    QString name;
    QString description;
    QAccessible::State state;
    QObject *object; // null for parts without an object of their own (list rows)
    int depth;
};

std::vector<AccessibleNode> accessibleTree(QWidget *window);
// The node of one object, or null.
const AccessibleNode *nodeOf(const std::vector<AccessibleNode> &tree, const QObject *object);
// Roles of the controls a user works with: each must carry a name.
bool isControlRole(QAccessible::Role role);
// "role 'name'" lines, for failure messages.
QString describe(const std::vector<AccessibleNode> &tree);

} // namespace pdtest
