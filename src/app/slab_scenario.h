// The slab editor's step of the input scenario: an example floor drawn with
// the editor's tools, its bars calculated and shown, and a picture taken.
#pragma once

#include <QString>

class QWidget;

namespace vornak {

class TGjCustomProject;

// Opens "钢筋图形计算法" over parent, draws the floor (four columns, four
// beams, slab B1 with a hole, X and Y bottom bars and a negative bar),
// calculates it with the project's parameters, writes the picture `name`
// into folder and closes the window without asking.  False when a step
// failed.
bool GrabSlabEditor(QWidget& parent, TGjCustomProject* project, const QString& folder, const char* name);

}  // namespace vornak
