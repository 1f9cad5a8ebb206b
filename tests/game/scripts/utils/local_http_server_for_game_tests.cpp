// The platform tests' local HTTP server, built into the game tests too.
#include "platform/http/local_http_server.cpp"
