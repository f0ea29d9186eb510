// The six rebar tables of a result node, as the project window and
// `vornak-cli report` keep them, and their names.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "reports/tables/djtj_table.h"
#include "reports/tables/gj2db_table.h"
#include "reports/tables/gj_tde_table.h"
#include "reports/tables/gjtj_table.h"
#include "reports/tables/gjyl_table.h"
#include "reports/tables/library_bar_shape.h"

namespace vornak {

enum class RebarTableKind : uint8_t { CuttingList, Weights, Summary1, Summary2, Joints, Quota };

struct RebarTableName {
  RebarTableKind kind;
  const char* page;   // the Chinese page name ("配筋表")
  const char* alias;  // the ASCII name ("bars")
};

// The tables in the project window's order.
extern const std::array<RebarTableName, 6> kRebarTableNames;

// The table called `name`: its page name or its alias (ASCII letters in
// any case); none for another name.
std::optional<RebarTableKind> RebarTableNamed(std::string_view name);

// What a result node gives its tables (nothing owned; null lists leave a
// table without rows).
struct RebarResultLists {
  const TGjylbList* bars = nullptr;
  const TGjtjbList* weights = nullptr;
  const SummaryRows* summary1 = nullptr;  // by grade and diameter
  const SummaryRows* summary2 = nullptr;  // by sub-node
  const TDjtjbList* joints = nullptr;
  const TGjTdebList* quota = nullptr;
};

class RebarTables {
 public:
  // The cutting list draws its bars' figures from the libraries.
  RebarTables();
  // Gives every table the project and its list; the calculation item, when
  // given, replaces the tables' default texts after "计算项目:"; notice is
  // every table's header warning (PendingNotice of the node's results), or
  // empty.
  void Show(const TGjCustomProject* project, const RebarResultLists& lists,
            std::optional<std::string> calcItem = std::nullopt, const std::string& notice = {});
  TCustomGjTable& Table(RebarTableKind kind);

 private:
  LibraryBarShapeSource shapes_;
  TGjylTable bars_;
  TGjtjTable weights_;
  TGj2DbTable summary1_;
  TGj2DbTable summary2_;
  TDjtjTable joints_;
  TGjTdeTable quota_;
};

}  // namespace vornak
