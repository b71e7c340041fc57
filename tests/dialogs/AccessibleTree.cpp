/*
 * Flattens a window's accessibility tree into a depth-first list of nodes, each holding the role,
 * name, description, state, object and depth. The list is taken once and then queried: by object,
 * by whether a role counts as a control, or rendered as indented text for messages. Nodes hold raw
 * object pointers, so a list is only meaningful while its widgets live.
 */
#include "AccessibleTree.h"

#include <QMetaEnum>
#include <QWidget>

namespace pdtest {

namespace {
void walk(QAccessibleInterface *a, int depth, std::vector<AccessibleNode> &out)
{
    // Null or invalid children are skipped, and the depth cut bounds the recursion: nodes more
    // than 20 levels down are dropped without notice.
    if (!a || !a->isValid() || depth > 20)
        return;
    // Each node is appended before its children, so parents come before their descendants, which
    // the indentation in describe relies on.
    out.push_back({a->role(), a->text(QAccessible::Name), a->text(QAccessible::Description), a->state(),
                   a->object(), depth});
    for (int i = 0; i < a->childCount(); ++i)
        walk(a->child(i), depth + 1, out);
}
} // namespace

std::vector<AccessibleNode> accessibleTree(QWidget *window)
{
    std::vector<AccessibleNode> out;
    walk(QAccessible::queryAccessibleInterface(window), 0, out);
    return out;
}

const AccessibleNode *nodeOf(const std::vector<AccessibleNode> &tree, const QObject *object)
{
    for (const AccessibleNode &n : tree)
        if (n.object == object)
            return &n;
    return nullptr;
}

bool isControlRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::StaticText:
        return true;
    default:
        return false;
    }
}

QString describe(const std::vector<AccessibleNode> &tree)
{
    const QMetaEnum roles = QMetaEnum::fromType<QAccessible::Role>();
    QString out;
    for (const AccessibleNode &n : tree)
        out += QString(n.depth * 2, QLatin1Char(' ')) + QLatin1String(roles.valueToKey(n.role)) + QLatin1String(" '") +
               n.name + QLatin1String("'\n");
    return out;
}

} // namespace pdtest
