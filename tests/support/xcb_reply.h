// Replies and errors of xcb owned by a smart pointer, freed as xcb asks: with std::free.
#pragma once

#include <cstdlib>
#include <memory>

namespace testsupport {

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes over a reply (or an error) that xcb handed out; null stays null.
template <typename Reply>
XcbReply<Reply> owned(Reply *reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

} // namespace testsupport
