// Path and file routines shared by the rotation run, the file list, start-up and the
// sample files.
//
// Path routines work on the text alone and never touch the disk. The separator is the
// platform's own (kPathSeparator): "\" on Windows, "/" on POSIX, where a "\" is an
// ordinary file-name character and is never rewritten. Below, "/" stands for it. A
// leading "//" keeps the place of a network prefix.
//
// File routines come in two kinds, and callers rely on the difference:
//  - quiet ones (FolderExists, PathExists, IsExistingFile, DeleteFileQuietly,
//    CopyFileGuarded, CopyFileQuietly) report nothing and never throw;
//  - ForceDeleteFile, CopyFolderOver and WriteTextFile let failures reach the caller
//    as AppError (number, description), for the caller's error box.
//
// "*" and "?" are ordinary file-name characters: a path is always taken literally and
// never expanded, so a file named "*.pdf" can be deleted or copied without touching
// its neighbours.
//
// Nothing here leaves a half-written file: copies and writes go to a temporary name in
// the destination folder and are renamed into place only when complete and flushed.
#pragma once

#include "fileattributes.h"

#include <QString>
#include <QtGlobal>

namespace orbivane {

#ifdef Q_OS_WIN
inline constexpr char16_t kPathSeparator = u'\\';
#else
inline constexpr char16_t kPathSeparator = u'/';
#endif

// Collapses doubled separators in one left-to-right pass over non-overlapping pairs
// ("a//b" -> "a/b", "a///b" -> "a//b", "a////b" -> "a//b"). A path that starts with a
// separator keeps its network-prefix place: a leading run of two or more becomes
// exactly "//"; a single leading one stays the root on POSIX and becomes "//" on
// Windows, where it can only have been meant as a network prefix. The empty text
// stays empty.
QString NormalizeSlashes(const QString &path);

// Everything after the last "/"; the whole text without one; "" when it ends in "/".
QString FileNameOf(const QString &path);

// Everything up to and including the last "/"; "" without one. The position of that
// separator is held in 16 bits, as it always has been: beyond 32767 it throws
// AppError 6 "Overflow".
QString FolderOf(const QString &path);

// True when the path names a folder (a symbolic link to a folder counts). False for
// files, missing paths and the empty text.
bool FolderExists(const QString &path);

// True when the path's last-modified time can be read: an existing file or folder.
bool PathExists(const QString &path);

// True only for an existing regular file (after following links) that the process may
// open. False for folders, devices, pipes, sockets and missing paths.
bool IsExistingFile(const QString &path);

// Lets pending window events run once, then deletes the file: a plain deletion first,
// then ForceDeleteFile (which also removes read-only files). Every failure is ignored.
// Folders are never deleted.
void DeleteFileQuietly(const QString &path);

// Deletes the file, read-only or not. Throws AppError: 53 for a missing file or a
// folder, 76 when the folder part does not exist, 70 when deletion is not permitted.
void ForceDeleteFile(const QString &path);

// Copies the folder tree source into destination: a missing destination is created as
// a copy of source; files already there are overwritten, others are left alone.
// Permission bits are kept; links are followed (each real folder copied at most once
// per branch, so link loops end). Throws AppError: 76 for a missing source folder or
// a missing parent of the destination, 70 for an unreadable source or unwritable
// destination, 58 when a destination name is taken by a file where a folder must go,
// 61 for a full disk.
void CopyFolderOver(const QString &sourceFolder, const QString &destinationFolder);

// Copies one file when both paths are non-blank, the source is an existing file and
// the destination's folder exists; otherwise does nothing. Both paths are normalised
// first. Never throws and reports nothing. A scratch copy is not flushed to disk
// (see Durability).
void CopyFileGuarded(const QString &sourcePath, const QString &destinationPath,
                     Durability durability = Durability::Durable);

// Copies one file over the destination, keeping the source's permission bits. Every
// failure is ignored; a failed copy leaves the destination as it was.
void CopyFileQuietly(const QString &sourcePath, const QString &destinationPath,
                     Durability durability = Durability::Durable);

// Makes the file hold exactly the UTF-8 bytes of text: no length prefix, no line
// terminator, nothing left over from an earlier, longer content. An existing file is
// replaced as a whole and keeps its permission bits. Throws AppError: 76 when the
// folder does not exist, 75 for the empty path, a folder in the way or a read-only
// file, 70 for a folder the process may not write to, 61 for a full disk. A scratch
// file is not flushed to disk (see Durability).
void WriteTextFile(const QString &text, const QString &path,
                   Durability durability = Durability::Durable);

} // namespace orbivane
