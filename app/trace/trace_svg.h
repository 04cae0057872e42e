#pragma once

#include <string>
#include <string_view>

#include "trace/trace_record.h"

namespace fivezones::trace {

// A mission's trace as an SVG picture seen from above: north up, metres on the map, a title
// (mission, objective, result, scenes, seconds of play) and a legend beside it. Every mark that
// stands for an event carries what it stands for as data- attributes (world x and z in metres, the
// kind, the seconds of play), so that programs can read the picture back.
class TraceSvg {
 public:
  static std::string write(const MissionTrace& trace);
  // Text made safe inside an element or a quoted attribute.
  static std::string escape(std::string_view text);
};

}  // namespace fivezones::trace
