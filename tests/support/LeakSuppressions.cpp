// Mesa and the font libraries keep caches until the process ends, some in ways that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:_dri.so\nleak:libEGL\nleak:libLLVM\nleak:libglapi\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
