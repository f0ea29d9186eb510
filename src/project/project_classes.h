// Registration of the system-data classes with the class registry.
#pragma once

namespace vornak {

// Registers TSysHeadData, TProjectDescription, the four entry classes and
// their tables, TSysIniData and TSysBakData by name.  Safe to call again.
void RegisterSysDataClasses();

}  // namespace vornak
