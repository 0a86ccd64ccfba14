// One output file that is never seen half-written.
//
// The bytes go to a temporary file inside the target's own folder (unnamed where the
// file system allows it, so a killed process leaves nothing behind; otherwise a hidden
// name that tells which process made it, so that the next output into the folder
// removes it once that process is gone). Only commit() gives the file its permission bits, flushes
// it to disk and renames it over the target in one step, so the target path holds either its old
// file or the complete new one. Destroying the object without commit() removes the
// temporary file and leaves the folder as it was.
//
// Every failure is thrown as std::system_error whose what() names the step in plain
// words ("output folder does not exist") and whose code carries errno, except a source
// changed by another program (see guardSource), thrown as SourceChanged.
//
// This is the tool's only file-system seam: atomicoutput_posix.cpp and
// atomicoutput_win.cpp implement it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

class InputSource;

namespace orbivane::console {

class InputFile;

// The target is the input, and another program changed or replaced it after it was
// opened: the result would throw that program's work away, so nothing was written.
class SourceChanged : public std::runtime_error
{
public:
    SourceChanged()
        : std::runtime_error("the file was changed by another program")
    {
    }
};

// The hidden name of a temporary file made by process `pid` on this machine, with a
// random part; what is left of a killed run looks like this.
std::string temporaryFileName(long pid);

class AtomicOutput final
{
public:
    // folder "" is the file system root; fileName is a plain name without "/".
    AtomicOutput(const std::string &folder, const std::string &fileName);
    ~AtomicOutput();
    AtomicOutput(const AtomicOutput &) = delete;
    AtomicOutput &operator=(const AtomicOutput &) = delete;

    // Appends bytes at the current end of the temporary file.
    void write(const void *data, std::size_t length);

    // Appends the first `length` bytes of the open file `inputFd`, copied inside the
    // kernel (a shared-extent clone where the file system has it), never through
    // this process's memory when the kernel can avoid it.
    void appendFileBytes(int inputFd, std::uint64_t length);

    // Empties the temporary file, to write it again from the start.
    void restart();

    // Lets the system start writing what is written so far to the disk, without
    // waiting for it, so the flush before the rename has less left to do.
    void startWriteBack();

    // Bytes written so far.
    std::uint64_t size() const { return m_size; }

    // A reader for qpdf over what was written so far, with its own position (for
    // checking the result before it is committed).
    std::shared_ptr<InputSource> readBack() const;

    // Gives the file the permission bits `mode`, flushes it to disk and renames it
    // over the target.
    void commit(unsigned mode);

    // Whether the target is the very file `input` reads: the output folder is
    // `inputFolder`, the folder the input's path names (the target has the input's
    // name), or the target is another name of that file. If it is, commit() from then on
    // gives the result what that file had besides its bytes (owner and group where
    // the process may set them, extended attributes and ACLs; on Windows its access
    // rules and read-only attribute), and replaces the target only while it still is
    // that file, of the size and modification time it had when it was opened, checked
    // right before the rename; otherwise commit() writes nothing and throws SourceChanged.
    // An empty `inputFolder` (a result under another name than the input's) leaves only
    // the last test: the target is another name of the input's file.
    bool guardSource(const InputFile &input, const std::string &inputFolder);

    const std::string &targetPath() const { return m_targetPath; }

private:
    struct Source; // what guardSource() keeps of the input; defined by each seam

    void discard() noexcept;
    void nameUnnamedFile(unsigned mode);
    void finishFile(unsigned mode);
    void checkSourceUnchanged() const;

    std::string m_targetPath;
    std::string m_fileName;
    std::string m_tempName; // hidden name in the folder; empty while unnamed
    int m_folderFd = -1;
    int m_fd = -1;
    bool m_unnamed = false;
    bool m_committed = false;
    std::uint64_t m_size = 0;
    std::unique_ptr<Source> m_source;
};

} // namespace orbivane::console
