#include <cstdio>

int main() {
  std::puts("The calculator is built; it has no window yet.");
  return 0;
}
