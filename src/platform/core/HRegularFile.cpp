#include "HRegularFile.h"

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HPlatform {
namespace {

// TRUE when the path names a regular file (links followed); nothing is opened.
bool IsRegularFile(const QString& strPath)
{
    if (strPath.isEmpty())
        return false;
    struct stat st {};
    return ::stat(QFile::encodeName(strPath).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

int OpenRegularFileForReading(const QString& strPath)
{
    // Looked at before it is opened, so that a pipe is never opened at all (opening one, even
    // without waiting, would let its writer go on); and looked at again once it is open, in case
    // the name was given to something else in between.
    if (!IsRegularFile(strPath))
        return -1;
    const int fd = ::open(QFile::encodeName(strPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    const int nFlags = ::fcntl(fd, F_GETFL);
    if (nFlags < 0 || ::fcntl(fd, F_SETFL, nFlags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

}  // namespace HPlatform
