/*
 * Feeds the whole input to zlib's streaming decoder and gathers the output through a fixed buffer,
 * so the unpacked size need not be known beforehand.
 */
#include "platform/compression/inflate.h"

#include <zlib.h>

namespace platform {

Result<std::string> inflate(std::string_view packed, std::size_t limit) {
    z_stream stream{};
    // 15 window bits, +32: take a zlib or a gzip header, whichever the stream has.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return failure("cannot start unpacking");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    char buffer[16384];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        out.append(buffer, sizeof buffer - stream.avail_out);
        // Checked after the append, so `out` may pass the limit by up to one buffer before it is
        // refused. A result of exactly `limit` bytes is accepted.
        if (out.size() > limit) {
            inflateEnd(&stream);
            return failure("the unpacked data is larger than " + std::to_string(limit) + " bytes");
        }
        // Input used up with buffer room to spare means a cut-off stream: status stays Z_OK and
        // becomes an error below. A full buffer may leave output pending, so the loop goes on.
        if (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return failure(stream.msg ? std::string("broken packed data: ") + stream.msg : "broken or cut-off packed data");
    return out;
}

}  // namespace platform
