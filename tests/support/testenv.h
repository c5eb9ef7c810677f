#pragma once

// Small helpers shared by the tests: a fresh temporary program folder and
// byte-level file access.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testenv {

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
