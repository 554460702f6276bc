#include "PlacedAsTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

void ExpectPlacedAsTable(const QWidget& window, Places places)
{
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(window.objectName().toStdString(), places.front().name);
    EXPECT_EQ(window.size(), places.front().geometry.size());

    std::set<std::string> named;
    for (const Place& place : places.subspan(1)) {
        SCOPED_TRACE(place.name);
        named.insert(place.name);
        const auto found = window.findChildren<QWidget*>(QString::fromLatin1(place.name), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(found.size(), 1);
        if (place.geometry.isEmpty())
            EXPECT_EQ(found.front()->pos(), place.geometry.topLeft());
        else
            EXPECT_EQ(found.front()->geometry(), place.geometry);
    }
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_TRUE(named.contains(control->objectName().toStdString()))
            << "a control without a row: \"" << control->objectName().toStdString() << "\"";
}
