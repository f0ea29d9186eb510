// Why a cutting-list row has its length: the saved rows of a trace that
// made a row of a node's list, and the explanation as text.
//
// The text has one item a line, its fields separated by tabs; the first
// field names the item (the order is fixed; items in brackets only when
// they apply):
//   钢筋      figure key, figure caption, grade and diameter ("C25"), remark
//   [过程]    script and line, routine, argument ("-": none), result, the
//             line's text: the routines the calling script ran for the row
//             since the row before (anchorage CMgcd, lap CDjcd, CeilQzms...)
//   公式      script ("钢筋图 001") and line, the line's text
//   [取值]    name, value, source         (each name of the formula)
//   [项]      sign, term, term with the values, value
//   [合计]    the value of the formula, MakeInt's argument
//   [取整]    "MakeInt", argument, result, the rounding
//   长度      the figure's length, Round(Dlcd)
//   接头      stock length, splices per bar, splice length in d, diameter,
//             length added = Trunc(splices × splice × d)
//   断料长度  the row's cut length = 长度 + the length added
//   保存      script and line, the line's text
//   [合并]    how many saved bars the row holds
// Numbers as FloatToStr writes them.  Without a figure's formula, 公式 has
// "-" for both and 取值, 项, 合计 and 取整 are left out.
#pragma once

#include <string>
#include <vector>

#include "calc/row_trace.h"

namespace vornak {

class TGjylbEntry;

// The saved rows of trace that make row (a row of a component, or rows of
// several components merged): same floor, class, figure, grade, diameter,
// remark and cut length, of the row's component first.
std::vector<const RowTrace*> TracesOfRow(const CalcTrace& trace, const TGjylbEntry& row);

// The explanation of the first of traces (rows of trace), which has the
// row's length; empty without traces.
std::string ExplanationText(const CalcTrace& trace, const std::vector<const RowTrace*>& traces);

}  // namespace vornak
