// GL drivers and SDL's video layer keep allocations until the process ends, and Mesa unloads its
// driver before the leak check so frames show as "<unknown module>". Full unwinding reaches the
// SDL frames that made those calls, so they can be named here; leaks from our own code still fail.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libGL.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n";
}
