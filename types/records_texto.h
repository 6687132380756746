#pragma once
// The contour records field by field, for a test's report: a failed
// comparison names what differs (GoogleTest otherwise prints their bytes).
// Long lists show their first 32 items and how many more there are.
#include <iosfwd>

#include "types/records.h"

std::ostream& operator<<(std::ostream& o, const T_vert0& v);
std::ostream& operator<<(std::ostream& o, const Vertices_Curva& v);
std::ostream& operator<<(std::ostream& o, const u_Param& p);
std::ostream& operator<<(std::ostream& o, const T_Curvado0& c);
std::ostream& operator<<(std::ostream& o, const udt_Curvas& c);
