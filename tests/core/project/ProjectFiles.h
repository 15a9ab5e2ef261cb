#pragma once
// Small project files built byte by byte, and a scratch directory to keep them in.
#include "model/ElementData.h"
#include "project/FileHeader.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using FileBytes = std::vector<uint8_t>;

inline FileBytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return FileBytes(std::istreambuf_iterator<char>(in), {});
}

inline void WriteAll(const std::string& path, const FileBytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A record that differs from every other one made with another tag.
inline TElementData Record(uint8_t kind, int32_t tag)
{
    TElementData d;
    d.Kind = kind;
    d.setCorner(1, tag, tag + 10);
    d.setCorner(3, tag + 100, tag + 110);
    d.Cost = tag * 7;
    d.Strength = static_cast<uint8_t>(tag);
    return d;
}

inline void Append(FileBytes& file, const TElementData& d)
{
    const TElementData::Bytes b = d.toBytes();
    file.insert(file.end(), b.begin(), b.end());
}

// A file holding a default header with the given entries (entry 1 first), then nothing.
inline FileBytes HeaderWith(const std::vector<TDirEntry>& entries)
{
    TFileHeader h;
    h.Info[0] = 3;
    h.Info[1] = 'a';
    for (std::size_t i = 0; i < entries.size(); ++i)
        h.Directory[i] = entries[i];
    const TFileHeader::Bytes b = h.toBytes();
    return FileBytes(b.begin(), b.end());
}

inline TDirEntry EntryAt(const FileBytes& file, int number)
{
    return TDirEntry::fromBytes(file.data() + TFileHeader::DirectoryOffset + TDirEntry::Size * (number - 1));
}

struct ScratchDir {
    QTemporaryDir Dir;
    std::string path(const char* name) const { return Dir.filePath(name).toStdString(); }
    // Names of the files in the directory, to catch leftovers.
    QStringList files() const;
};

inline QStringList ScratchDir::files() const
{
    return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
