#include "Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

#include "Composition.h"

namespace {

constexpr char kAccessibleRole[] = "varnadelAccessibleRole";
constexpr char kStaticText[] = "varnadelStaticText";
constexpr char kHidden[] = "varnadelHiddenFromAssistiveTechnology";

class StaticTextAccessible : public QAccessibleWidget {
public:
    explicit StaticTextAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(t);
        const auto* button = qobject_cast<const QAbstractButton*>(widget());
        // UTF-8 keeps every "&" a byte of its own.
        return button ? QString::fromStdString(WithoutShortcutMark(button->text().toStdString())) : QString();
    }
};

class HiddenAccessible : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QAccessible::State state() const override
    {
        QAccessible::State hidden;
        hidden.invisible = true;
        hidden.offscreen = true;
        return hidden;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* MarkedAccessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (widget->property(kHidden).toBool())
        return new HiddenAccessible(widget);
    if (widget->property(kStaticText).toBool())
        return new StaticTextAccessible(widget);
    if (const QVariant role = widget->property(kAccessibleRole); role.isValid())
        return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

void Mark(QWidget* widget, const char* property, const QVariant& value)
{
    // Installed last, so it is asked before Qt's own.
    static const bool installed = [] {
        QAccessible::installFactory(MarkedAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(property, value);
}

}  // namespace

void SetAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    Mark(widget, kAccessibleRole, static_cast<int>(role));
}

void ShowAsStaticText(QWidget* button)
{
    Mark(button, kStaticText, true);
}

void HideFromAssistiveTechnology(QWidget* widget)
{
    Mark(widget, kHidden, true);
}
