/*
 * Builds each of the two constant sets on first use and shares it afterwards.
 */
#include "map/DisplayMapOption.h"

namespace map {

const MapTypeId& DisplayMapOption::mapTypeIds()
{
    static const MapTypeId shared;
    return shared;
}

const FullScreen& DisplayMapOption::fullScreen()
{
    static const FullScreen shared;
    return shared;
}

} // namespace map
