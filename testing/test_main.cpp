/*
 * Runs the GoogleTest tests in a prepared process environment.
 */
#include <gtest/gtest.h>

#include "vlm_test/support.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Reads the death-test flag, so InitGoogleTest must parse it first.
    vlm::test::init_process_environment();
    return RUN_ALL_TESTS();
}
