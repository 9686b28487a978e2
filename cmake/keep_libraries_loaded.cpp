// Linked into every program of the sanitizer build (VELLOMAR_SANITIZE) only.
// Shared libraries stay loaded until the process ends: SDL unloads the GL
// and window libraries when its video stops (and they their drivers), and a
// leak made inside an unloaded library is reported with no name, so neither
// a reader nor scripts/lsan.supp could tell it from a leak of ours. dlclose
// may leave a library loaded; this one always does.
extern "C" int dlclose(void*) { return 0; }
