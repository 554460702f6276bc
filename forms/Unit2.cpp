#include "Unit2.h"

#include "Controls.h"
#include "Fonts.h"

TForm2::TForm2(Workspace& workspace) : w_(workspace)
{
    setObjectName(QStringLiteral("Form2"));
    MakeToolWindow(this, 508, 338, true);
    setFont(MsSansSerif(11));
    SetCaption(this, QStringLiteral("Colour"));
    CentreOnScreen(this);
}
