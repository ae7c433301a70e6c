// AddressSanitizer's defaults for the fuzz targets. The quarantine that holds
// freed memory back shrinks from 256 MB to 16 MB: every input allocates and
// frees many short strings, and cycling a large quarantine through fresh
// pages cost more time than the inputs did (a third of the speed). A freed
// block is still held back for thousands of inputs' worth of allocations.

extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
