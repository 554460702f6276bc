#include "Controls.h"

#include <QVariant>

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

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

}  // namespace

Shape::Shape(QWidget* parent) : QWidget(parent) {}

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

QToolButton* MakeFlatButton(QWidget* parent, const QRect& geometry)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setGeometry(geometry);
    return button;
}

QPushButton* MakeButton(QWidget* parent, const QRect& geometry, bool tabStop)
{
    auto* button = new QPushButton(parent);
    button->setGeometry(geometry);
    // Outside a dialog Qt gives a focused button the Enter key only when it is auto-default.
    button->setAutoDefault(true);
    button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::NoFocus);
    return button;
}

namespace {

// Keeps Qt's style from looking each picture up in the icon theme first.
class ThemeSkipped {
public:
    ThemeSkipped() : saved_(QGuiApplication::desktopSettingsAware()) { QGuiApplication::setDesktopSettingsAware(false); }
    ~ThemeSkipped() { QGuiApplication::setDesktopSettingsAware(saved_); }
    ThemeSkipped(const ThemeSkipped&) = delete;
    ThemeSkipped& operator=(const ThemeSkipped&) = delete;

private:
    bool saved_;
};

// Where no desktop names an icon theme, Qt searches its fallback, hicolor,
// which holds application icons and no button pictures; reading its index
// of some 650 folders would be the costliest part of the start.
bool DesktopHasIconTheme()
{
    return QIcon::themeName() != QIcon::fallbackThemeName();
}

// The file of Qt's common style that a picture is drawn from at 16 pixels,
// for the pictures the windows show; nullptr where the style draws it otherwise.
const char* CommonStyleFile(QStyle::StandardPixmap which)
{
    switch (which) {
    case QStyle::SP_FileIcon: return "file";
    case QStyle::SP_DialogOpenButton: return "standardbutton-open";
    case QStyle::SP_DialogSaveButton: return "standardbutton-save";
    case QStyle::SP_DesktopIcon: return "desktop";
    case QStyle::SP_FileDialogDetailedView: return "viewdetailed";
    case QStyle::SP_FileDialogContentsView: return "filecontents";
    case QStyle::SP_DialogCloseButton: return "standardbutton-close";
    case QStyle::SP_DialogResetButton: return "standardbutton-clear";
    case QStyle::SP_ArrowBack: return QGuiApplication::isRightToLeft() ? "right" : "left";
    default: return nullptr;
    }
}

// A button draws its picture 16 pixels high. Without an icon theme, on
// screens of one pixel per point, Qt's own styles draw it from one file of
// their common style, read here without the image plugins that reading it
// through the style would load; the style's whole picture would also read
// every size of it, up to 128 pixels. A theme may restyle the style's pictures.
QIcon MakeStylePicture(QStyle* style, QStyle::StandardPixmap which)
{
    if (DesktopHasIconTheme() || qApp->devicePixelRatio() > 1)
        return style->standardIcon(which);
    const bool qtStyle = style->name() == QLatin1String("fusion") || style->name() == QLatin1String("windows");
    if (const char* file = CommonStyleFile(which); qtStyle && file) {
        const QImage picture =
            ReadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-16.png").arg(QLatin1String(file)));
        if (!picture.isNull())
            return QIcon(QPixmap::fromImage(picture));
    }
    return QIcon(style->standardPixmap(which));
}

// Buttons that show the same style picture share it; it is kept on the
// style, and goes with it.
QIcon StylePicture(QStyle* style, QStyle::StandardPixmap which)
{
    const QByteArray key = "varnadelPicture" + QByteArray::number(which);
    const QVariant kept = style->property(key.constData());
    if (kept.isValid())
        return kept.value<QIcon>();
    const QIcon picture = MakeStylePicture(style, which);
    style->setProperty(key.constData(), picture);
    return picture;
}

}  // namespace

void SetPicture(QAbstractButton* button, const char* themeName, QStyle::StandardPixmap fallback)
{
    if (!DesktopHasIconTheme()) {
        const ThemeSkipped skipped;
        button->setIcon(StylePicture(button->style(), fallback));
    } else {
        const QString name = QString::fromLatin1(themeName);
        button->setIcon(QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : StylePicture(button->style(), fallback));
    }
    button->setIconSize(QSize(16, 16));
}

QLabel* MakeStaticText(QWidget* parent, const QRect& geometry)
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
    text->setGeometry(geometry);
    return text;
}

QLabel* MakeLabel(QWidget* parent, int left, int top, bool bold)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = parent->font();
    font.setBold(bold);
    label->setFont(font);
    label->move(left, top);
    return label;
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

void MakeToolWindow(QWidget* window, int clientWidth, int clientHeight, bool stayOnTop)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (stayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    window->setWindowFlags(flags);
    window->setFixedSize(clientWidth, clientHeight);
    // The system's button face, as the designed windows have; Qt's window
    // colour differs from it under many desktop styles.
    // Only the window's own role: the fields inside keep their base colour.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Button));
    window->setPalette(palette);
}

void CentreOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = screen->availableGeometry();
        window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
    }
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

QLineEdit* MakeEdit(QWidget* parent, const QRect& geometry)
{
    auto* edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setGeometry(geometry);
    return edit;
}
