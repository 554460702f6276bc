// The Section editor (TForm3): the ten entries of each section, laid out like
// the player's section screen. It replaces the Menu editor on screen.
#pragma once

#include <QWidget>

#include "Workspace.h"

class TForm3 : public QWidget {
public:
    explicit TForm3(Workspace& workspace);

    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Workspace& w_;
};
