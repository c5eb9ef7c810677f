// The error barrier without any window: what an escaping error tells the
// report, and that a handler run from inside another is part of it.

#include "toolkit/model/barrier.h"
#include "toolkit/model/errors.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

// Collects what the barrier reports while it lives; the standard error
// stream is the report again afterwards.
struct Reports {
    Reports()
    {
        tk::setErrorReport([this](const QString &text) { told << text; });
    }
    ~Reports() { tk::setErrorReport({}); }
    QStringList told;
};

} // namespace

TEST(Barrier, EachEscapingErrorIsToldOnceAndEndsItsHandler)
{
    const struct {
        const char *name;
        std::function<void()> fault;
        QStringList told;
    } cases[] = {
        {"program error", [] { throw tk::Error(QStringLiteral("boom")); }, {QStringLiteral("boom")}},
        {"file error", [] { throw tk::IoError(QStringLiteral("short read")); }, {QStringLiteral("short read")}},
        {"library error", [] { throw std::out_of_range("index 9"); }, {QStringLiteral("index 9")}},
        {"anything else", [] { throw 42; }, {QStringLiteral("Unknown error")}},
        {"silent abort", [] { throw tk::SilentAbort{}; }, {}},
    };
    for (const auto &c : cases) {
        Reports reports;
        bool after = false;
        EXPECT_FALSE(tk::fire([&] {
            c.fault();
            after = true;
        })) << c.name;
        EXPECT_FALSE(after) << c.name;
        EXPECT_EQ(reports.told, c.told) << c.name;
        EXPECT_FALSE(tk::insideHandler()) << c.name;
        // The next event runs as usual.
        EXPECT_TRUE(tk::fire([] {})) << c.name;
    }
}

TEST(Barrier, AnInnerHandlersErrorEndsTheOuterOneWithOneReport)
{
    Reports reports;
    QStringList trail;
    const tk::Handler inner = [&] {
        trail << QStringLiteral("inner");
        throw tk::Error(QStringLiteral("boom"));
    };
    EXPECT_FALSE(tk::fire([&] {
        trail << QStringLiteral("outer");
        tk::fire(inner);
        trail << QStringLiteral("not reached");
    }));
    EXPECT_EQ(trail, (QStringList{QStringLiteral("outer"), QStringLiteral("inner")}));
    EXPECT_EQ(reports.told, QStringList{QStringLiteral("boom")});

    // An isolated step ends alone: its caller goes on.
    trail.clear();
    EXPECT_TRUE(tk::fire([&] {
        EXPECT_FALSE(tk::fireIsolated(inner));
        trail << QStringLiteral("caller goes on");
    }));
    EXPECT_EQ(trail, (QStringList{QStringLiteral("inner"), QStringLiteral("caller goes on")}));
    EXPECT_EQ(reports.told.size(), 2);
}
