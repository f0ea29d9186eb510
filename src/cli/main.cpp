// vornak-cli: Vornak without windows.  Prints UTF-8.
#include <cstdio>
#include <string_view>

namespace {

int Usage() {
  std::fputs("usage: vornak-cli COMMAND [ARGUMENTS]\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string_view command = argv[1];
  (void)command;
  return Usage();
}
