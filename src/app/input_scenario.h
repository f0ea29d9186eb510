// The input scenario for people who review the program: a new project, a
// column entered through "定义数据项参数", its values typed into the
// template's boxes, the project calculated; a picture of every step is
// written into a folder (vornak --scenario input DIR).
#pragma once

#include <QString>

namespace vornak {

class TMainForm;

// Runs the steps on form, writing 1-dialog.png, 2-figure.png,
// 3-boxes.png, 4-tables.png, then 5-table-input.png,
// 6-class-chooser.png, 7-layout-window.png, 8-layout-tiles.png (and the
// further steps' pictures up to 19-slab-editor.png) into
// folder; then ends the application (exit status 1 when a step failed).
void RunInputScenario(TMainForm& form, const QString& folder);

}  // namespace vornak
