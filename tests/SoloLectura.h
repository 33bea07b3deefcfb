#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

// A folder that the user running the tests cannot write, as an installed program's folder or a
// locked home is. A permission alone does not stop the superuser: as root an empty read-only file
// system is mounted over it for the object's time. Error says why that failed; a test then skips
// (fails in CI, where QUELMIRA_SIN_OMITIR is set).
class SoloLectura
{
public:
    explicit SoloLectura(const QString& carpeta)
        : carpeta_(QFile::encodeName(carpeta).toStdString())
    {
        QDir().mkpath(carpeta);
        if (geteuid() == 0) {
            montado_ = mount("quelmira-prueba", carpeta_.c_str(), "tmpfs", MS_RDONLY, "size=64k") == 0;
            if (!montado_)
                error_ = std::string("cannot mount a read-only file system here: ") + std::strerror(errno);
        } else if (!QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::ExeOwner)) {
            error_ = "cannot take the write permission away";
        }
    }
    ~SoloLectura()
    {
        if (montado_)
            umount2(carpeta_.c_str(), 0);
        else
            QFile::setPermissions(QFile::decodeName(carpeta_.c_str()),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    SoloLectura(const SoloLectura&) = delete;
    SoloLectura& operator=(const SoloLectura&) = delete;

    const std::string& Error() const { return error_; }

private:
    std::string carpeta_;
    bool montado_ = false;
    std::string error_;
};
