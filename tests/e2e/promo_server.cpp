// Serves a folder over plain http on a free loopback port until it is killed, and writes the
// port to a file first. The ads screenshot runs get the cross-promotion descriptor from it.
#include <httplib.h>

#include <cstdio>
#include <string>

#include "engine/files.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: promo_server FOLDER PORT_FILE\n");
    return 2;
  }
  httplib::Server server;
  if (!server.set_mount_point("/", argv[1])) {
    std::fprintf(stderr, "%s: not a folder\n", argv[1]);
    return 2;
  }
  const int port = server.bind_to_any_port("127.0.0.1");
  if (port <= 0 || !engine::WriteFileAtomic(argv[2], std::to_string(port))) return 1;
  return server.listen_after_bind() ? 0 : 1;
}
