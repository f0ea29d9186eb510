// The built-in template libraries of the program's resources.
#include <gtest/gtest.h>

#include "library/library_state.h"
#include "library/tk_collections.h"
#include "persist/containers/container_errors.h"
#include "persist/containers/resources.h"

namespace vornak {
namespace {

TEST(BuiltInTemplates, ComeFromTheProgramsResources) {
  RegisterLibraryClasses();
  ASSERT_TRUE(FindBuiltInResource(kTemplateLibraryResource));
  ASSERT_TRUE(FindBuiltInResource(kTemplateLibrary2Resource));
  LoadBuiltInTemplates();
  LoadBuiltInTemplates();  // once only
  TMbtCollect fromResource;
  EXPECT_EQ(LoadTemplateResource(kTemplateLibraryResource, fromResource), fromResource.Count());
  // The built-in list matches one load of the first resource, so the repeated call above added
  // nothing to it.
  EXPECT_EQ(BuiltInTemplates().Count(), fromResource.Count());
  EXPECT_EQ(FindBuiltInTemplate("没有这个模板"), nullptr);

  TMbtCollect help;
  LoadHelpTemplates(help);
  EXPECT_EQ(help.Title(), "图库填法说明");
  EXPECT_EQ(help.IndexFields().Lines(), (std::vector<std::string>{"Mbtbh"}));

  // An id that names no resource throws EResourceNotFound instead of returning a count.
  EXPECT_THROW(LoadTemplateResource(kTemplateLibraryResource + 1000, help), EResourceNotFound);
}

}  // namespace
}  // namespace vornak
