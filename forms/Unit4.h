// The About window (TForm4): the program's name, date and maker, the same in every language.
#pragma once

#include <QWidget>

#include "Workspace.h"

class TForm4 : public QWidget {
public:
    explicit TForm4(Workspace& workspace);

private:
    Workspace& w_;
};
