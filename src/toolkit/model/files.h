#pragma once

// File services of the program: the program folder, 8-bit text files,
// small record files, listing, delete and rename.
//
// Paths are full paths built as programFolder() + relative path, with "/"
// as the separator. Names are matched ignoring case, as on the file
// system the program was designed for: an existing file whose name
// differs only in case is the file meant. Anything that is not a regular
// file (a folder, a device, a pipe) counts as "cannot be opened".
//
// Text in files is Windows-1252; in memory it is QString.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tk::files {

// The folder of the program file, ending with "/". Tests set another.
QString programFolder();
void setProgramFolder(const QString &folder);

// True when name can be a single file name: not empty is NOT required,
// but it holds no "/", no "\" and no control character (below 0x20, 0x7F).
bool isSafeFileName(const QString &name);

// The path of the existing entry that matches path ignoring case, folder by
// folder (the exact spelling first); path itself when nothing matches.
QString resolve(const QString &path);

// Windows-1252 <-> QString. Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the
// code points of the same value; characters with no byte become '?'.
QString decode1252(const QByteArray &bytes);
QByteArray encode1252(const QString &text);

// Reads a text file line by line. A line ends at LF (a CR before it is part
// of the line end); a CR not followed by LF is dropped. A last line without
// its line end is still a line; an empty file has no lines.
// nullopt when the file cannot be opened.
std::optional<QStringList> readTextLines(const QString &path);

// How a write matches the file name of its path: ignoring case (an existing
// file whose name differs only in case is replaced), or exactly (a file of
// exactly that name is made or replaced; the folders are still matched
// ignoring case).
enum class Match { IgnoringCase, Exact };

// Writes the lines, each followed by CR LF, whole or not at all (a
// temporary file in the same folder, synced to the disk, then it replaces
// the target). false when the file cannot be created: missing folder, a
// target that is a folder or is write-protected (left alone); reason, when
// given, then receives the system's reason ("Permission denied"). Throws
// tk::IoError when writing fails after the file was created.
bool writeTextLines(const QString &path, const QStringList &lines, QString *reason = nullptr,
                    Match match = Match::IgnoringCase);

// Same rules as writeTextLines for raw bytes (record files, exports).
bool writeBytes(const QString &path, const QByteArray &bytes, QString *reason = nullptr,
                Match match = Match::IgnoringCase);

// Removes from folder the temporary files that a write leaves behind when
// the program is killed before the temporary replaces its target: regular
// files named <target>.XXXXXX (six letters or digits) where <target>
// matches one of the patterns (wildcards as for list). Returns the names
// removed.
QStringList removeWriteLeftovers(const QString &folder, const QStringList &targets);

// Record files are opened for reading and writing: a missing, non-regular
// or write-protected file gives nullopt ("cannot be opened"). Otherwise all
// of its bytes.
std::optional<QByteArray> readRecordFile(const QString &path);

// True when an existing regular file at path is write-protected (its write
// permission bits are all off; root counts too, as the read-only attribute
// the program was designed for).
bool isWriteProtected(const QString &path);

// The order of names in a listing, the same on every machine: character
// by character, each character taken in capitals and compared by its code
// (not by the language's collation), a name before the longer names it
// begins; names that are equal so come in the order of their exact
// characters.
bool nameBefore(const QString &a, const QString &b);

// Names of the entries of folder matching pattern (wildcards * and ?,
// ignoring case), files, folders and hidden entries alike, in the order of
// nameBefore. Empty when the folder is missing.
QStringList list(const QString &folder, const QString &pattern);

bool exists(const QString &path);
// True when an entry of exactly this name exists; the folders are matched
// ignoring case.
bool existsExactly(const QString &path);
bool isRegularFile(const QString &path);

// Deletes a regular file; false when there is none.
bool remove(const QString &path);

// Renames from to to; never replaces an existing entry (false then, and
// also when from is missing). A change of case alone is allowed.
bool renameNoReplace(const QString &from, const QString &to);

} // namespace tk::files
