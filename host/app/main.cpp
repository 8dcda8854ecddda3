// cadhost: the host program. Loads modules, opens a drawing, runs a script or the terminal.
#include <cstdio>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  std::puts("cadhost");
  return 0;
}
