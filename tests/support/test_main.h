#pragma once

// The tests of one folder are linked into one executable; each test class registers itself here
// and the executable's main runs the one its first argument names:
//   tests_core tst_sql_trace [QtTest options...]
// CTest registers every class as a test of its own, so each still runs in its own process.
//
// DRAV2_TEST_MAIN / DRAV2_TEST_GUILESS_MAIN take the place of QTEST_MAIN / QTEST_GUILESS_MAIN and
// set up the application object exactly as those do. The test's name is its file's name. Before the
// application object goes, the runner waits for the worker threads that closed windows left
// (core/system/left_threads.h), so that none is cut off with its objects alive.

#include "core/system/left_threads.h"

#include <QtTest>

namespace drav::test {

using TestRunner = int (*)(int argc, char *argv[]);

// Registers the runner of the test defined in `sourceFile` (its __FILE__).
bool RegisterTest(const char *sourceFile, TestRunner runner);

}  // namespace drav::test

#define DRAV2_TEST_WRAPPER(TestObject, ...)                                               \
  namespace {                                                                             \
  int Drav2RunTestClass(int argc, char *argv[]) {                                         \
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                    \
    __VA_ARGS__                                                                           \
    TestObject tc;                                                                        \
    QTEST_SET_MAIN_SOURCE_PATH                                                            \
    const int failed = QTest::qExec(&tc, argc, argv);                                     \
    /* threads that windows left behind end before the application does */                \
    drav::AwaitLeftThreads(60000);                                                        \
    return failed;                                                                        \
  }                                                                                       \
  const bool drav2TestRegistered = drav::test::RegisterTest(__FILE__, Drav2RunTestClass); \
  }

#define DRAV2_TEST_MAIN(TestObject) DRAV2_TEST_WRAPPER(TestObject, QTEST_MAIN_SETUP())
#define DRAV2_TEST_GUILESS_MAIN(TestObject) DRAV2_TEST_WRAPPER(TestObject, QTEST_QAPP_SETUP(QCoreApplication))
// A test with a start of its own (a runner of its own, set up like a main).
#define DRAV2_TEST_RUNNER(runner)                                              \
  namespace {                                                                  \
  const bool drav2TestRegistered = drav::test::RegisterTest(__FILE__, runner); \
  }
