// A run-time library for the loader's tests: one export, so a test can tell a loaded library
// from a missing export.
extern "C" __attribute__((visibility("default"))) int ProbeAnswer() { return 42; }
