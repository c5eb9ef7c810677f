// Ending the program: the program's loop stops, and an end asked while no
// loop runs leaves the loops started later alone.

#include "toolkit/form.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

TEST(ProgramEnd, EndingWithNoLoopRunningLeavesLaterLoopsAlone)
{
    tk::endProgram();
    EXPECT_TRUE(tk::programEnded());
    // A modal window's loop afterwards still runs until it is ended.
    QEventLoop loop;
    bool ran = false;
    QTimer::singleShot(0, &loop, [&] {
        ran = true;
        loop.exit(7);
    });
    EXPECT_EQ(loop.exec(), 7);
    EXPECT_TRUE(ran);
    tk::resetProgramEnded();
}

TEST(ProgramEnd, EndingInsideTheProgramsLoopEndsIt)
{
    QTimer ender;
    ender.setSingleShot(true);
    QObject::connect(&ender, &QTimer::timeout, [] { tk::endProgram(); });
    ender.start(0);
    // Should the end not come, the loop is stopped with another code.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(tk::programEnded());
    tk::resetProgramEnded();
}
