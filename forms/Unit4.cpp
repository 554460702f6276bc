#include "Unit4.h"

#include "Controls.h"

TForm4::TForm4(Workspace& workspace) : w_(workspace)
{
    setObjectName(QStringLiteral("Form4"));
    MakeToolWindow(this, 281, 146, true);
    SetCaption(this, QStringLiteral("Varnadel"));
    move(264, 232);
}
