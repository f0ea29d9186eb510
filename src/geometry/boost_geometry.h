// Boost.Geometry as the kernel uses it: Extended coordinates, open rings,
// counter-clockwise outer rings, and no rescaling of coordinates to an
// integer grid (which moves crossings by up to 1e-4 of the extent).  Every
// file that includes Boost.Geometry includes it through this header, so that
// all of them instantiate the same templates.
#pragma once

#define BOOST_ALLOW_DEPRECATED_HEADERS
#define BOOST_GEOMETRY_NO_ROBUSTNESS

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/multi_polygon.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include "geometry/geometry_types.h"

namespace vornak::bgeo {

namespace bg = boost::geometry;
using BgPoint = bg::model::d2::point_xy<Extended>;
using BgPolygon = bg::model::polygon<BgPoint, /*ClockWise=*/false, /*Closed=*/false>;
using BgRing = BgPolygon::ring_type;
using BgMultiPolygon = bg::model::multi_polygon<BgPolygon>;

}  // namespace vornak::bgeo
