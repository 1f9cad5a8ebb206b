/*
 * Turns a caught exception into the error event's message and trace text.
 */
#include "platform/runtime/error_event.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform {

namespace {

std::string demangle(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free; on failure the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

}  // namespace

ErrorEvent describeError(std::exception_ptr error, std::string_view where) {
    ErrorEvent event;
    std::string type = "unknown exception";
    try {
        // An exception_ptr can only be inspected by throwing it again.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        event.errorMessage = e.what();
        type = demangle(typeid(e).name());
    } catch (...) {
        // Covers thrown values outside std::exception: for throw 42 the message is "int".
        if (const std::type_info* t = abi::__cxa_current_exception_type()) type = demangle(t->name());
        event.errorMessage = type;
    }
    event.stackTrace = "\nstack traceback:\n\t[C++] " + type + "\n\tin " + std::string(where);
    return event;
}

}  // namespace platform
