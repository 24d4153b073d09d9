#include <cstdio>

int main() {
  std::printf("furlong %s\n", FURLONG_VERSION);
  return 0;
}
