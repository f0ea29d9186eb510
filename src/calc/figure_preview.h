// "察看钢筋": a template as it is being edited, calculated on its defaults
// through the element kind that uses it, giving the bar rows it makes.
//
//   mode 0  a rebar figure, through 单根输入 with one bar of grade A, 10 mm
//   mode 1  a component template, through 自定义组件输入
//   mode 2  a stirrup figure, through 箍筋输入 with one such outer stirrup
//
// The component sits on the project's first floor and first class.
//
// Nothing is stored: the rows and alarms are only returned.
#pragma once

#include <string>
#include <vector>

#include "calc/gjylb_list.h"

namespace vornak {

class TCustomMbSpace;
class TGjCustomProject;

struct FigurePreview {
  std::vector<GjylbRowValues> rows;  // bars, then stirrups, as the script saved them
  std::vector<std::string> alarms;   // script errors and the run's alarm lines
};

// Runs space (its values are put back afterwards) in mode with the
// project's settings; project may be null (defaults).  The space stands in
// for the library's item of `key` during the run (its scripts may call
// their own figure by that key).
FigurePreview PreviewFigure(TCustomMbSpace& space, int mode, TGjCustomProject* project, const std::string& key);

}  // namespace vornak
