#include <QCoreApplication>

#include <gtest/gtest.h>

// The on-screen tests look at the real program on a desktop of their own;
// this process only starts and reads it, so it needs no window system.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
