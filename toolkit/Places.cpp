#include "Places.h"

#include <stdexcept>
#include <string>

const Place& PlaceOf(Places places, std::string_view name)
{
    for (const Place& place : places)
        if (name == place.name)
            return place;
    throw std::logic_error("no place for the control " + std::string(name));
}
