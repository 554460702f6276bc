#include "Controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionComboBox>
#include <QWindow>

#include "Accessibility.h"
#include "Pictures.h"

namespace {

// A single border is the system's window-frame line: black whatever the text
// colour, where a plain frame would take the text's colour.
class StaticText : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Painted whole by itself: a style draws a closed list as a button, with its
// own gradient and the desktop's colours.
class DropDownList : public QComboBox {
public:
    using QComboBox::QComboBox;

    // The dropped-down list takes the field's colours and font when it is
    // first needed: making it at once (asking for it, or a font change, does)
    // would build the popup, its list view and scroll bars at every start.
    void showPopup() override
    {
        if (!popupMade_) {
            popupMade_ = true;
            SetBackground(view(), palette().color(QPalette::Base));
            SetTextColour(view(), palette().color(QPalette::Text));
            view()->window()->setFont(font());
        }
        QComboBox::showPopup();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::FontChange && !popupMade_)
            QWidget::changeEvent(event);
        else
            QComboBox::changeEvent(event);
    }

private:
    bool popupMade_ = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        QPainter painter(this);
        const QPalette& colours = palette();
        painter.fillRect(rect(), colours.color(QPalette::Base));
        painter.setPen(colours.color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));

        QStyleOption arrow = option;
        arrow.rect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        arrow.palette.setColor(QPalette::ButtonText, colours.color(QPalette::Text));
        arrow.palette.setColor(QPalette::WindowText, colours.color(QPalette::Text));
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);

        QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        const QString shown = fontMetrics().elidedText(currentText(), Qt::ElideRight, field.width() - 4);
        QColor text = colours.color(QPalette::Text);
        if (hasFocus() && !shown.isEmpty()) {
            // The chosen text is highlighted while the list has the focus.
            QRect marked = fontMetrics().boundingRect(field, Qt::AlignLeft | Qt::AlignVCenter, shown);
            marked = marked.adjusted(-1, 0, 3, 0).intersected(field);
            painter.fillRect(marked, colours.color(QPalette::Highlight));
            text = colours.color(QPalette::HighlightedText);
        }
        painter.setPen(text);
        painter.drawText(field.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
};

}  // namespace

Shape::Shape(QWidget* parent, const Place& place) : QWidget(parent)
{
    HideFromAssistiveTechnology(this);
    PutAt(this, place);
}

void Shape::SetFilled(bool filled)
{
    filled_ = filled;
    update();
}

void Shape::SetFill(const QColor& colour, Qt::BrushStyle style)
{
    fill_ = colour;
    style_ = style;
    update();
}

void Shape::SetBorder(const QColor& colour, int width)
{
    border_ = colour;
    borderWidth_ = width;
    update();
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (filled_)
        painter.fillRect(rect(), QBrush(fill_, style_));
    // The border lies inside the shape's rectangle.
    QPen pen(border_, borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const qreal half = borderWidth_ / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

void PutAt(QWidget* control, const Place& place)
{
    control->setObjectName(QString::fromLatin1(place.name));
    if (place.geometry.isEmpty())
        control->move(place.geometry.topLeft());
    else
        control->setGeometry(place.geometry);
}

QToolButton* MakeFlatButton(QWidget* parent, const Place& place)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    PutAt(button, place);
    return button;
}

QPushButton* MakeButton(QWidget* parent, const Place& place, bool tabStop)
{
    auto* button = new QPushButton(parent);
    PutAt(button, place);
    // Outside a dialog Qt gives a focused button the Enter key only when it is auto-default.
    button->setAutoDefault(true);
    button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    return button;
}

void LeaveCaptionTheButtonsHeight(QPushButton* button)
{
#ifdef Q_OS_WIN
    // A style sheet's box keeps the native frame and drops the style's margins inside it.
    button->setStyleSheet(QStringLiteral("QPushButton { padding: 0px; }"));
#else
    Q_UNUSED(button);  // the styles here leave a caption its font's height
#endif
}

void SetInertCaption(QAbstractButton* button, const QString& caption)
{
    ShowAsStaticText(button);
    button->setText(caption);
    button->setShortcut(QKeySequence());
}

bool DarkDesktop()
{
    return QGuiApplication::palette().color(QPalette::Button).lightness() < 128;
}

QColor ReadableBlackText()
{
    return DarkDesktop() ? QGuiApplication::palette().color(QPalette::ButtonText) : QColor(Qt::black);
}

void SetPicture(QAbstractButton* button, const char* themeName, QStyle::StandardPixmap fallback)
{
    button->setIcon(ButtonPicture(button->style(), themeName, fallback));
    button->setIconSize(QSize(16, 16));
}

QLabel* MakeStaticText(QWidget* parent, const Place& place)
{
    auto* text = new StaticText(parent);
    text->setFrameStyle(QFrame::Box | QFrame::Plain);
    text->setLineWidth(1);
    // Right inside the border, as a static text draws it: a framed label would
    // indent it by half an "x", which cuts off the foot of a one-line box.
    text->setIndent(0);
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setTextFormat(Qt::PlainText);
    text->setAutoFillBackground(true);
    PutAt(text, place);
    return text;
}

QLabel* MakeLabel(QWidget* parent, const Place& place, bool bold)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = parent->font();
    font.setBold(bold);
    label->setFont(font);
    PutAt(label, place);
    return label;
}

QComboBox* MakeDropDownList(QWidget* parent, const Place& place, const QColor& background, const QColor& text)
{
    auto* list = new DropDownList(parent);
    PutAt(list, place);
    SetBackground(list, background);
    SetTextColour(list, text);
    return list;
}

void SetBackground(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Button, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

void MakeToolWindow(QWidget* window, const Place& place, bool stayOnTop)
{
    // A plain widget would read as a filler; the ones on top serve the one below them.
    SetAccessibleRole(window, stayOnTop ? QAccessible::Dialog : QAccessible::Window);
    window->setObjectName(QString::fromLatin1(place.name));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
#ifdef Q_OS_WIN
    // A thin frame that shows the size is fixed. The windows that stay on top
    // get Windows' small tool-window title bar; the others keep the plain one,
    // as a tool window has no task-bar button.
    flags |= Qt::MSWindowsFixedSizeDialogHint;
    if (stayOnTop)
        flags |= Qt::Tool;
#endif
    window->setWindowFlags(flags);
    window->setFixedSize(place.geometry.size());
    // The system's button face, as such windows have on Windows; Qt's window
    // colour differs from it under many desktop styles.
    // Only the window's own role: the fields inside keep their base colour.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Button));
    window->setPalette(palette);
}

void CentreOnScreen(QWidget* window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QSize frame = window->size();
#ifdef Q_OS_WIN
    // Windows places a window by its frame, whose size is known once the
    // native window exists; elsewhere the frame is the window manager's,
    // unknown before the window is shown.
    window->winId();
    const QMargins margins = window->windowHandle()->frameMargins();
    frame += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
#endif
    window->move(screen->availableGeometry().center() - QPoint(frame.width() / 2, frame.height() / 2));
}

void CloseOnEscape(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

void SetCaption(QWidget* window, const QString& caption)
{
    QString escaped = caption;
    escaped.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window->setWindowTitle(escaped);
}

void ShowOrRaise(QWidget* window)
{
    if (!window->isVisible())
        window->show();
    window->raise();
    window->activateWindow();
}

QLineEdit* MakeEdit(QWidget* parent, const Place& place)
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    PutAt(edit, place);
    return edit;
}
