#include <QCoreApplication>

#include <gtest/gtest.h>

// The computation tests need no window: a core application is enough.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
