#pragma once

// Small helpers shared by the tests: a fresh temporary program folder and
// byte-level file access.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace testenv {

// Makes the folders the program expects beside itself in folder (ending
// with "/"): config/, polaires/ and its three export folders, as the build
// makes them beside the built program. false when one cannot be made.
bool makeDataFolders(const QString &folder);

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

} // namespace testenv
