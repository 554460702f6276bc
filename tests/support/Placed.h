// A row of a window's layout table: a control by its designed name and where it sits.
#pragma once

#include <QRect>
#include <ostream>

struct Placed {
    const char* control;
    QRect geometry;
};

inline void PrintTo(const Placed& c, std::ostream* os) { *os << c.control; }
