// The stub backend, linked with the core alone: its table is whole, and a
// program on it gets no window and a clean refusal.
#include <gtest/gtest.h>

#include "core/backend.h"
#include "graphics.h"

extern const Backend stub_backend;

namespace {

TEST(StubBackend, TableIsWholeAndIsTheOneInUse) {
    EXPECT_EQ(missing_backend_entry(stub_backend), nullptr);
    EXPECT_EQ(&backend(), &stub_backend);
}

TEST(StubBackend, OpensNoWindow) {
    EXPECT_EQ(open_window(10, 10, "stub", 0, 0, false, false), -1);
    EXPECT_FALSE(is_window_open(0));
}

}  // namespace
