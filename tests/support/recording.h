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

// Manual Edit on a program ready to record, exporting for OpenCPN, with the
// polar "Zephyr" (5.5 knots in its first cell) in the list.
class ManualEdit : public Recording {
protected:
    void SetUp() override;
    // The test's own files, made before the polar list is read.
    virtual void addFiles() {}
    // A whole polar file with first in its first cell.
    static QByteArray polar(const char *first) { return polarFile({{{1, 1}, first}}); }
};

} // namespace testenv
