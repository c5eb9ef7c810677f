// Any bytes as the colour file, read into the main window built once, or,
// when the first byte is odd, at a start of the whole program on that file
// (the main window's creation reads it, with no other window yet). Then the
// colours are written back. A file of 60 bytes or more reads without a
// box, its fifteen records colour the controls and are written back as
// read (the colour of each, its fourth byte being none); a shorter one
// gives the error box once.

#include "harness/harness.h"
#include "recorder/choixdescouleurs.h"
#include "recorder/lespolaires.h"
#include "toolkit/model/barrier.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

using fuzzenv::check;

std::uint32_t record(const QByteArray &bytes, int i)
{
    const auto *b = reinterpret_cast<const unsigned char *>(bytes.constData() + 4 * (i - 1));
    return std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) | (std::uint32_t(b[2]) << 16) | (std::uint32_t(b[3]) << 24);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool atStart = (data[0] & 1) != 0;
    const QByteArray file(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const QString name = QStringLiteral("config/confcouleur");

    fuzzenv::start();
    fuzzenv::Boxes &boxes = fuzzenv::boxes();
    if (atStart)
        fuzzenv::destroyWindows();
    else
        fuzzenv::buildWindows();
    fuzzenv::write(name, file);
    choixdescouleurs::lescouleurs.fill(0);
    boxes.clear();
    if (atStart)
        fuzzenv::buildWindows();
    else
        tk::fire([] { lespolaires::lirecouleurs(); });

    const int whole = std::min<int>(15, static_cast<int>(file.size() / 4));
    for (int i = 1; i <= whole; ++i)
        check(choixdescouleurs::lescouleurs[static_cast<std::size_t>(i)] == record(file, i),
              "every whole record is read");
    if (file.size() < 60) {
        check(boxes.shown.size() == 1 && boxes.any(QStringLiteral("error")), "a short colour file: one error box");
        return 0;
    }
    check(boxes.shown.isEmpty(), "a whole colour file reads without a box");

    tk::fire([] { lespolaires::enregistrecouleurs(); });
    check(boxes.shown.isEmpty(), "writing the colours raises no box");
    const auto written = fuzzenv::read(name);
    check(written && written->size() == 60, "the colour file is written whole");
    for (int i = 1; i <= 15; ++i)
        check(record(*written, i) == (record(file, i) & 0x00FFFFFFu), "the colours read are written back");
    return 0;
}
