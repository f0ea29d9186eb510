// vornak-cli tree FILE: the project tree of a project file, one node a line,
// two blanks of indent a level, the caption then the description.  What the
// reader had to skip is printed as warnings on stderr.
#include <cstdio>

#include "cli/commands.h"
#include "cli/project_files.h"
#include "persist/object/node_item.h"

namespace vornak::cli {
namespace {

void PrintNodes(const TCustomNodeList& nodes, int depth) {
  for (int i = 0; i < nodes.Count(); ++i) {
    const TCustomNodeItem* node = nodes.Nodes(i);
    if (!node) continue;
    std::string description = node->GetDescription();
    std::printf("%*s%s%s%s\n", depth * 2, "", node->Caption().c_str(), description.empty() ? "" : " ",
                description.c_str());
    if (node->Children()) PrintNodes(*node->Children(), depth + 1);
  }
}

}  // namespace

int CommandTree(const std::string& path) {
  TSysHeadData head;
  TGjProjectFile file;
  PrintWarnings(ReadProjectFile(path, head, file));
  PrintNodes(*file.GjProject().ZGjsjk().BuildTree(), 0);
  return 0;
}

}  // namespace vornak::cli
