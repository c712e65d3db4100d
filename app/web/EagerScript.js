// SPDX-License-Identifier: MIT
// Most of the script's functions run as the page starts: the browser compiles them all as it
// reads the script beside the page, instead of each on the page's thread at its first call.
//# allFunctionsCalledOnLoad
