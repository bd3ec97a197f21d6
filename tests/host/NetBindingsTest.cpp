/*
 * Checks that a message created before a second BindAll on the same domain remains usable
 * afterwards: its Cmd goes from 5 to 6 and it still serializes.
 */
#include <gtest/gtest.h>

#include "host/bindings/Bindings.h"
#include "script/ScriptDomain.h"

namespace korvane {
namespace {

TEST(NetBindings, BindingTwiceKeepsTheMessagesMadeBefore) {
    ScriptDomain domain;
    BindAll(domain);
    domain.Run("held = Pb.LoginReq() held.Cmd = 5", "before");
    BindAll(domain);
    EXPECT_NO_THROW(domain.Run(R"lua(
        held.Cmd = held.Cmd + 1
        local stream = MemoryStream()
        ProtoBufSerializer.Serialize(stream, held)
        assert(stream:ToArray() == "\x08\x06")
    )lua",
                               "after"));
}

}  // namespace
}  // namespace korvane
