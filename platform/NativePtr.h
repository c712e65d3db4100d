// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

namespace platform {

// Owns what a toolkit keeps behind a neutral class. The toolkit defines the type and, for
// each, `void destroyNative(Type*)`, declared beside the class that holds it.
struct NativeDeleter {
    template<class Native> void operator()(Native* native) const { destroyNative(native); }
};

template<class Native> using NativePtr = std::unique_ptr<Native, NativeDeleter>;

} // namespace platform
