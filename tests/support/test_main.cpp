#include "support/test_main.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace drav::test {
namespace {

std::map<std::string, TestRunner> &Registry() {
  static std::map<std::string, TestRunner> tests;
  return tests;
}

// "tests/core/tst_sql_trace.cpp" -> "tst_sql_trace"
std::string TestName(const char *sourceFile) {
  std::string name(sourceFile);
  if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
  return name;
}

int Usage(const char *program) {
  std::fprintf(stderr, "usage: %s <test> [QtTest options]\ntests:\n", program);
  for (const auto &[name, runner] : Registry()) std::fprintf(stderr, "  %s\n", name.c_str());
  return 2;
}

}  // namespace

bool RegisterTest(const char *sourceFile, TestRunner runner) {
  const bool added = Registry().emplace(TestName(sourceFile), runner).second;
  if (!added) {
    std::fprintf(stderr, "two tests are named %s\n", TestName(sourceFile).c_str());
    std::abort();
  }
  return true;
}

}  // namespace drav::test

int main(int argc, char *argv[]) {
  using namespace drav::test;
  if (argc < 2 || argv[1][0] == '-') return Usage(argv[0]);
  const auto found = Registry().find(argv[1]);
  if (found == Registry().end()) {
    std::fprintf(stderr, "no test named %s\n", argv[1]);
    return Usage(argv[0]);
  }
  // The test's name takes the program's place, so the test runs as its own executable did: the
  // application's name and QtTest's output are those of the test.
  return found->second(argc - 1, argv + 1);
}
