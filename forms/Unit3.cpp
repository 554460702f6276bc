#include "Unit3.h"

#include <QShowEvent>

#include "Controls.h"
#include "Fonts.h"
#include "Unit1.h"

TForm3::TForm3(Workspace& workspace) : w_(workspace)
{
    setObjectName(QStringLiteral("Form3"));
    MakeToolWindow(this, 508, 393, false);
    setFont(MsSansSerif(11));
    SetCaption(this, QStringLiteral("Varnadel 1.6 [Section Editor]"));
    CentreOnScreen(this);
}

void TForm3::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TForm3::FormShow()
{
    w_.windows.menuEditor->hide();
}
