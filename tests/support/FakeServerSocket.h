#pragma once
// Loopback sockets of the fake servers.

namespace testsupport {

// A socket bound to 127.0.0.1 on a free port (written to port), listening when asked.
int OpenLoopbackSocket(int& port, bool listening);

// A connection accepted within 50 ms, or -1. Its reads and writes time out after 5 s, so a
// silent client cannot hold a server.
int AcceptConnection(int listenFd);

}  // namespace testsupport
