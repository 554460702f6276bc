// The Colour editor (TForm2): the six colours of the player's screens, on a sample screen.
#pragma once

#include <QWidget>

#include "Workspace.h"

class TForm2 : public QWidget {
public:
    explicit TForm2(Workspace& workspace);

private:
    Workspace& w_;
};
