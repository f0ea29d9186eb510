// A small project for the model tests: the shipped system data, and records
// made from their index-field values.
#pragma once

#include <string>
#include <vector>

#include "calc/gj_input_data.h"
#include "project/gj_project.h"

namespace vornak::test {

// Registers the project and calculation classes and loads the shipped "sysdata.ini" into a
// fresh project.
void PrepareProject(TGjCustomProject& project);

// A record of the database with values for "Csh,Fxgcdh,Gjbh,Srsm,Lx".
TGjsjkItem& AddRecord(TGjCustomProject& project, const std::vector<std::string>& values);

// The entered values of a record's element.
TCustomGjInputData& EnteredValues(const TGjsjkItem& record);

// The snapshot bytes of an object.
std::string Snapshot(const TRvPersistent& obj);

}  // namespace vornak::test
