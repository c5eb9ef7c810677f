#pragma once

// A program ready to record (see readytorecord.h), and helpers to set the
// instrument texts and read the sentence list.

#include "instruments/model/GPS.h"
#include "recorder/lespolaires.h"
#include "support/program.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace testenv {

class Recording : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The apparent wind and the GPS speed, as the decoder stores them.
    static void instruments(const QString &aws, const QString &awa, const QString &sog);
    // The polar file's line of cell (col, row).
    QByteArray polarLine(const QString &polar, int col, int row) const;
    static QStringList lines(const tk::ListBox *list);
    static void fill(tk::ListBox *list, int n);

    Program program;
    lespolaires::Tpolairedubateau *w = nullptr;
};

} // namespace testenv
