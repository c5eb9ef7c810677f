#pragma once

// Small helpers shared by the tests: a fresh temporary program folder and
// byte-level file access.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>
#include <utility>

namespace testenv {

// Makes the folders the program expects beside itself in folder (ending
// with "/"): config/, polaires/ and its three export folders, as the build
// makes them beside the built program. false when one cannot be made.
bool makeDataFolders(const QString &folder);

// The cells of a polar given by (column, row): columns 1..10 (4 to 40
// knots), rows 1..20 (24 to 176 degrees); the others are empty.
using Cells = std::map<std::pair<int, int>, QByteArray>;
// The bytes of a whole polar file: its 200 cells column by column, each the
// cell's text and CR LF.
QByteArray polarFile(const Cells &cells = {});

// A temporary folder that becomes the program folder while it lives, with
// config/, polaires/ and the export folders in place unless told otherwise.
class ProgramFolder {
public:
    explicit ProgramFolder(bool withDataFolders = true);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    // The folder, ending with "/".
    QString path() const;
    QString file(const QString &relative) const { return path() + relative; }

    void write(const QString &relative, const QByteArray &bytes) const;
    QByteArray read(const QString &relative) const;
    bool exists(const QString &relative) const;
    void mkdir(const QString &relative) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// What a write of the file services puts after its target's name to name
// its temporary file, as the system saw it created (the random part
// included): a kill before the temporary replaces its target leaves
// <target><this>. Empty when the write named no temporary file.
QString temporarySuffix();

} // namespace testenv
