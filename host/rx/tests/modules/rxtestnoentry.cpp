// A shared library without an entry point: loading it must fail cleanly.
extern "C" int rxTestNothing() { return 0; }
