#include "FileNameText.h"

#include <QFile>
#include <algorithm>

std::string FileNameBytes(const QString& name)
{
#ifdef Q_OS_WIN
    // Not toLocal8Bit, which writes a look-alike for a character the code page
    // lacks, naming another file; "?" is in no Windows file name.
    return AnsiCodePage::ForSystem().ToBytes(name);
#else
    return QFile::encodeName(name).toStdString();
#endif
}

bool FileNameBytesHold(const QString& name)
{
#ifdef Q_OS_WIN
    return FileNameText(FileNameBytes(name)) == name;
#else
    Q_UNUSED(name);
    return true;
#endif
}

QString FileNameText(std::string_view bytes)
{
    QByteArray raw(bytes.data(), static_cast<qsizetype>(bytes.size()));
#ifdef Q_OS_WIN
    return QString::fromLocal8Bit(raw);
#else
    return QFile::decodeName(raw);
#endif
}

std::string StoredNameBytes(std::string_view stored, const AnsiCodePage& codePage)
{
#ifdef Q_OS_WIN
    Q_UNUSED(codePage);
    return std::string(stored);
#else
    // Most stored paths are ASCII: a converter set up for each would cost more than the look-up.
    if (codePage.KeepsAscii() && std::all_of(stored.begin(), stored.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(stored);
    return FileNameBytes(codePage.ToText(stored));
#endif
}
