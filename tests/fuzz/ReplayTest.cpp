// Every checked-in fuzz input (the seeds and each input that ever found a fault) replayed
// through the fuzz targets' actions, in every build, without libFuzzer.
#include "FuzzActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CorpusFile {
    std::string Target; // the corpus folder, named for the target
    fs::path Path;
};

std::vector<CorpusFile> CorpusFiles()
{
    std::vector<CorpusFile> files;
    for (const char* target : {"load_save_load", "analyse_and_tick", "dxf_import", "paste"})
        for (const auto& entry : fs::directory_iterator(fs::path(FUZZ_CORPUS_DIR) / target))
            files.push_back({target, entry.path()});
    std::ranges::sort(files, {}, [](const CorpusFile& f) { return f.Path; });
    return files;
}

void PrintTo(const CorpusFile& f, std::ostream* os) { *os << f.Path; }

class Replay : public testing::TestWithParam<CorpusFile> {};

TEST_P(Replay, EndsWithoutAFinding)
{
    std::ifstream in(GetParam().Path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_TRUE(in.eof() || in.good()) << GetParam().Path;
    if (GetParam().Target == "load_save_load")
        EXPECT_NO_THROW(LoadSaveLoad(bytes.data(), bytes.size()));
    else if (GetParam().Target == "dxf_import")
        EXPECT_NO_THROW(ReadAndImportDxf(bytes.data(), bytes.size()));
    else if (GetParam().Target == "paste")
        EXPECT_NO_THROW(PasteAndSave(bytes.data(), bytes.size()));
    else
        EXPECT_NO_THROW(AnalyseAndTick(bytes.data(), bytes.size()));
}

std::string TestName(const testing::TestParamInfo<CorpusFile>& info)
{
    std::string name = info.param.Target + "_" + info.param.Path.filename().string();
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Corpus, Replay, testing::ValuesIn(CorpusFiles()), TestName);

} // namespace
