// GL drivers and SDL's video layer keep allocations until the process ends, and Mesa unloads its
// driver before the leak check so frames show as "<unknown module>". Full unwinding reaches the
// frames that called into the driver, so they can be named here: SDL's, and the renderer's draw
// calls, after which the driver keeps compiled state for good. Leaks from anywhere else still fail.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n"
           "leak:libEGL\n"
           "leak:libGLX\n"
           "leak:libGL.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:mc::Renderer::Impl::drawScene\n"
           "leak:mc::Renderer::Impl::drawOcclusion\n"
           "leak:mc::Renderer::Impl::drawComposite\n"
           "leak:mc::Renderer::Impl::drawUi\n"
           "leak:mc::Renderer::Impl::drawShadows\n"
           "leak:mc::Renderer::Impl::uploadMaterials\n";
}
