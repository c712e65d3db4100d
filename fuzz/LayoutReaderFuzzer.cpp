// SPDX-License-Identifier: MIT

// Feeds arbitrary text to the stored layout's reader as the layout of TForm1. A fault in the
// text must come out as the reader's Exception, its message opening as every such message
// does; a layout read without a fault must keep the reader's promise that every tab stop is a
// control. Any other exception, a crash or a sanitizer's finding is a defect.
#include "platform/Exception.h"
#include "platform/LayoutReader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "readLayout: %s\n", what.c_str());
    std::abort();
}

void checkTabOrder(const platform::FormDescription& form)
{
    for (const std::string& stop : form.tabOrder) {
        if (!form.control(stop))
            fail("read the tab stop " + stop + ", which is no control");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view layout(reinterpret_cast<const char*>(data), size);
    try {
        checkTabOrder(platform::readLayout(layout, "TForm1"));
    } catch (const platform::Exception& error) {
        if (!error.message().starts_with("The stored layout of TForm1 is faulty: "))
            fail("raised the message '" + error.message() + "'");
    }
    return 0;
}
