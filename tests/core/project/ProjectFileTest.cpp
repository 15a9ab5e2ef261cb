/*
 * Saves small plans through the file layer and checks the result both as raw bytes, against
 * worked-out sizes and offsets, and by loading it back. SavePlan hands WriteProjectFile a callback
 * that adds one block per kind in SaveOrder, with the running position carried from block to
 * block. The expected offsets follow from a header of 864 bytes and records of 92. Where a save
 * over an existing file is made to fail, the file's old bytes are compared afterwards, since they
 * must survive.
 */
#include "ProjectFiles.h"

#include "platform/Errors.h"
#include "project/BlockIO.h"
#include "project/ProjectFile.h"

#include <gtest/gtest.h>

#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The order in which the lists write their blocks.
const uint8_t SaveOrder[] = {4, 3, 2, 1, 5, 6, 7, 8};

using Plan = std::map<uint8_t, std::vector<TElementData>>;

// A kind missing from the plan still gets a block, an empty one, so the directory holds eight
// entries. The callback must write to the path it is given, not to the target: a save that throws
// part-way has to leave the target untouched.
void SavePlan(const std::string& path, const TProjectInfo& info, const Plan& plan)
{
    WriteProjectFile(path, info, [&plan](const std::string& filePath, int32_t& position) {
        for (uint8_t kind : SaveOrder) {
            const auto it = plan.find(kind);
            SaveBlock(filePath, kind, it == plan.end() ? std::vector<TElementData>{} : it->second, position);
        }
    });
}

TProjectInfo DefaultInfo()
{
    TProjectInfo info;
    InitProject(info);
    return info;
}

void ExpectEntry(const FileBytes& file, int number, uint8_t kind, uint16_t count, int32_t offset)
{
    const TDirEntry e = EntryAt(file, number);
    EXPECT_EQ(e.BlockKind, kind) << "entry " << number;
    EXPECT_EQ(e.RecordCount, count) << "entry " << number;
    EXPECT_EQ(e.BlockOffset, offset) << "entry " << number;
}

// FAIL returns from this helper alone, so the calling test goes on to its next check. An exception
// of another type passes through and fails the test.
void ExpectIoText(const std::function<void()>& f, const char* text)
{
    try {
        f();
        FAIL() << "no error, expected " << text;
    } catch (const rt::IoError& e) {
        EXPECT_STREQ(e.what(), text);
    }
}

class ProjectFile : public testing::Test {
protected:
    ScratchDir Dir;
    std::string Path = Dir.path("plan.skv");
};

TEST_F(ProjectFile, TwoDoorsAndAWallLieInSaveOrderAndLoadBack)
{
    const Plan plan = {{2, {Record(2, 1), Record(2, 2)}}, {1, {Record(1, 3)}}};
    SavePlan(Path, DefaultInfo(), plan);

    const FileBytes file = ReadAll(Path);
    // The header and three records: 864 + 3 * 92 = 1140. Kinds 4 and 3 are empty and take no room,
    // so they share offset 864 with the doors. The wall follows the two doors at 864 + 184 = 1048,
    // and the empty kinds after it point at the end of the file.
    ASSERT_EQ(file.size(), 1140u);
    ExpectEntry(file, 1, 4, 0, 864);
    ExpectEntry(file, 2, 3, 0, 864);
    ExpectEntry(file, 3, 2, 2, 864);
    ExpectEntry(file, 4, 1, 1, 1048);
    for (int n = 5; n <= 8; ++n)
        ExpectEntry(file, n, SaveOrder[n - 1], 0, 1140);
    ExpectEntry(file, 9, 0, 0, 0);
    EXPECT_TRUE(std::equal(file.begin() + 1048, file.end(), Record(1, 3).toBytes().begin()));

    for (uint8_t kind : SaveOrder) {
        std::vector<TElementData> got;
        LoadBlock(Path, kind, [&got](const TElementData& d) { got.push_back(d); });
        const auto it = plan.find(kind);
        EXPECT_EQ(got, it == plan.end() ? std::vector<TElementData>{} : it->second) << "kind " << int(kind);
    }
}

TEST_F(ProjectFile, EmptyPlanReplacesALongerFileWithTheBareHeader)
{
    SavePlan(Path, DefaultInfo(), {{2, {Record(2, 1), Record(2, 2)}}, {1, {Record(1, 3)}}});
    // Under the common umask 022 a new file would get 0644, so finding 0640 later shows that the
    // save carried the old mode over.
    ASSERT_EQ(::chmod(Path.c_str(), 0640), 0);

    SavePlan(Path, DefaultInfo(), {});
    const FileBytes file = ReadAll(Path);
    ASSERT_EQ(file.size(), 864u);
    for (int n = 1; n <= 8; ++n)
        ExpectEntry(file, n, SaveOrder[n - 1], 0, 864);
    // The directory starts at byte 64 with 8 bytes an entry, so eight entries end at 128 and the
    // rest of the header must be zero.
    EXPECT_TRUE(std::all_of(file.begin() + 64 + 8 * 8, file.end(), [](uint8_t b) { return b == 0; }));
    struct stat st {};
    ASSERT_EQ(::stat(Path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Dir.files(), QStringList{"plan.skv"});
}

TEST_F(ProjectFile, ParametersAndCyrillicNameRoundTrip)
{
    TProjectInfo info = DefaultInfo();
    info.Name = "Склад №3";
    info.ATempMin = -35;
    // More than one byte can hold: cut to a byte, it would come back as 44.
    info.HidMax = 300;
    info.CeilDurab = 55;
    info.Vibro = true;
    SavePlan(Path, info, {});

    const FileBytes file = ReadAll(Path);
    // The name is stored as a length byte and then one Windows-1251 byte for each of its 8
    // characters, 9 bytes in all.
    const FileBytes name(file.begin(), file.begin() + 9);
    EXPECT_EQ(name, (FileBytes{8, 0xD1, 0xEA, 0xEB, 0xE0, 0xE4, 0x20, 0xB9, 0x33}));

    const TProjectInfo back = ReadProjectHeader(Path);
    EXPECT_EQ(back.Name, "Склад №3");
    EXPECT_EQ(back.ATempMin, -35);
    EXPECT_EQ(back.HidMax, 300);
    EXPECT_EQ(back.CeilDurab, 55);
    EXPECT_EQ(back.FloorDurab, 90);
    EXPECT_TRUE(back.Vibro);
    EXPECT_FALSE(back.Fog);
}

TEST_F(ProjectFile, FailedSaveLeavesTheOldFileAndNoLeftovers)
{
    SavePlan(Path, DefaultInfo(), {{1, {Record(1, 3)}}});
    const FileBytes before = ReadAll(Path);

    EXPECT_THROW(WriteProjectFile(Path, DefaultInfo(),
                                  [](const std::string& filePath, int32_t& position) {
                                      SaveBlock(filePath, 4, {Record(4, 1)}, position);
                                      throw rt::IoError(rt::DiskFullText);
                                  }),
                 rt::IoError);
    TProjectInfo unwritable = DefaultInfo();
    unwritable.Name = "план 日";
    EXPECT_THROW(SavePlan(Path, unwritable, {}), rt::EncodingError);

    EXPECT_EQ(ReadAll(Path), before);
    EXPECT_EQ(Dir.files(), QStringList{"plan.skv"});
}

TEST_F(ProjectFile, SaveThroughALinkKeepsTheLink)
{
    const std::string link = Dir.path("link.skv");
    SavePlan(Path, DefaultInfo(), {{1, {Record(1, 3)}}});
    ASSERT_EQ(::symlink(Path.c_str(), link.c_str()), 0);
    SavePlan(link, DefaultInfo(), {});
    struct stat st {};
    // lstat looks at the link itself; stat would follow it and report a regular file whether or
    // not the link had been replaced.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadAll(Path).size(), 864u);
}

TEST_F(ProjectFile, HeaderErrors)
{
    ExpectIoText([&] { ReadProjectHeader(Path); }, rt::FileNotFoundText);
    ExpectIoText([&] { SavePlan(Dir.path("no/such/dir.skv"), DefaultInfo(), {}); }, rt::FileNotFoundText);
    ExpectIoText([&] { SavePlan(Dir.Dir.path().toStdString(), DefaultInfo(), {}); }, rt::FileAccessDeniedText);

    WriteAll(Path, FileBytes(863, 0));
    ExpectIoText([&] { ReadProjectHeader(Path); }, rt::ReadBeyondEndText);

    FileBytes file = HeaderWith({});
    // Byte 0 is the name's length: 44 is the largest accepted, and 45 must be refused.
    file[0] = 44;
    WriteAll(Path, file);
    EXPECT_EQ(ReadProjectHeader(Path).Name.size(), 44u);
    file[0] = 45;
    WriteAll(Path, file);
    EXPECT_THROW(ReadProjectHeader(Path), rt::RangeError);
}

// Permissions mean nothing to the superuser, so these run only for an ordinary user.
TEST_F(ProjectFile, PermissionsAreRespected)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "running as root";
    const Plan plan = {{1, {Record(1, 3)}}};
    SavePlan(Path, DefaultInfo(), plan);
    const FileBytes before = ReadAll(Path);

    // A read-only project still loads, and is not replaced by a save.
    ASSERT_EQ(::chmod(Path.c_str(), 0444), 0);
    EXPECT_EQ(ReadProjectHeader(Path).Name, DefaultProjectName);
    std::vector<TElementData> got;
    LoadBlock(Path, 1, [&got](const TElementData& d) { got.push_back(d); });
    EXPECT_EQ(got, plan.at(1));
    // On POSIX a rename can replace a read-only file if the directory is writable, so the refusal
    // has to come from the old file's own permissions.
    ExpectIoText([&] { SavePlan(Path, DefaultInfo(), {}); }, rt::FileAccessDeniedText);
    EXPECT_EQ(ReadAll(Path), before);

    ASSERT_EQ(::chmod(Dir.Dir.path().toLocal8Bit().constData(), 0555), 0);
    ExpectIoText([&] { SavePlan(Dir.path("new.skv"), DefaultInfo(), {}); }, rt::FileAccessDeniedText);
    // Files cannot be removed from a directory without write permission, so it is given back for
    // the scratch directory to be cleaned up.
    ASSERT_EQ(::chmod(Dir.Dir.path().toLocal8Bit().constData(), 0755), 0);
}

} // namespace
