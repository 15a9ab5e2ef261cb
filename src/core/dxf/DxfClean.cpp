/*
 * Turns raw DXF bytes into a reduced text in a single pass. TGroups splits the bytes into code and
 * value pairs, CleanDxf gathers each "0" pair with the pairs after it into an item, and the
 * current section decides whether that item is written, reduced or dropped. Numbers are checked
 * before they are written, and names are converted to UTF-8. The state carried between items is
 * the section, the table, the entity count and whether a polyline is open. Failures leave as
 * TDxfError, so no partial text is returned.
 */
#include "dxf/DxfClean.h"

#include "dxf/DxfError.h"
#include "platform/TextArgs.h"
#include "platform/Translate.h"

#include "platform/Text.h"

#include <QStringDecoder>

#include <array>
#include <charconv>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <set>
#include <vector>

namespace {

struct TGroup {
    int Code = 0;
    std::string Value;
    long Line = 0; // of the code, from 1
};

[[noreturn]] void Broken(long line)
{
    throw TDxfError(WithArgs(Translate("Dxf", "Файл DXF повреждён: неверные данные в строке %1"), std::to_string(line)));
}

// The trailing '\r' goes too, so files with Windows line ends give the same values as those with
// plain '\n'.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The two recognisable formats are tested ahead of the zero byte, which binary files usually
// contain too; in another order the user would get the general message in place of the specific
// one.
void RefuseOtherFormats(std::string_view bytes)
{
    if (bytes.starts_with("AutoCAD Binary DXF"))
        throw TDxfError(Translate("Dxf", "Это двоичный DXF, его программа не читает. Сохраните чертёж "
                                         "в САПР как текстовый (ASCII) DXF"));
    // A DWG begins with a version tag such as "AC1027", where bytes[4] is the '2'; the size test
    // keeps that index in range.
    if (bytes.size() >= 6 && bytes.starts_with("AC10") && std::isdigit(static_cast<unsigned char>(bytes[4])))
        throw TDxfError(DwgRefusalText());
    if (bytes.find('\0') != std::string_view::npos)
        throw TDxfError(Translate("Dxf", "Это не текстовый файл DXF"));
}

// The file's group pairs one after the other; the last is the "0 EOF" pair.
class TGroups {
public:
    // Keeps a view, not a copy, so the bytes must outlive this object.
    explicit TGroups(std::string_view bytes) : Rest(bytes) {}

    // The next pair, or false after "0 EOF".
    bool Next(TGroup& g)
    {
        // Whatever follows the "0 EOF" pair is ignored.
        if (Ended)
            return false;
        // Running out of text before a code, or below between a code and its value, means the end
        // pair was never reached.
        if (Rest.empty())
            Truncated();
        const std::string_view code = NextLine();
        const auto [p, ec] = std::from_chars(code.data(), code.data() + code.size(), g.Code);
        // The whole line must be the number: "10x", an empty line and "-5" are all refused.
        if (ec != std::errc() || p != code.data() + code.size() || code.empty() || g.Code < 0 || g.Code > 1071)
            Broken(Line);
        // Taken before the value is read, so the value's own line is g.Line + 1, which is what
        // CheckValue reports.
        g.Line = Line;
        if (Rest.empty())
            Truncated();
        g.Value = std::string(NextLine());
        Ended = g.Code == 0 && g.Value == "EOF";
        return true;
    }

private:
    std::string_view Rest;
    long Line = 0;
    bool Ended = false;

    std::string_view NextLine()
    {
        const std::size_t end = Rest.find('\n');
        const std::string_view text = Trimmed(Rest.substr(0, end));
        // A last line without a line break uses up the rest, so a file ending right after "EOF" is
        // still complete.
        Rest.remove_prefix(end == std::string_view::npos ? Rest.size() : end + 1);
        ++Line;
        return text;
    }
    [[noreturn]] static void Truncated()
    {
        throw TDxfError(Translate("Dxf", "Файл DXF обрезан: в нём нет конца чертежа"));
    }
};

bool IsReal(int code) { return (code >= 10 && code <= 59) || (code >= 210 && code <= 239); }
bool IsInteger(int code) { return (code >= 60 && code <= 99) || (code >= 170 && code <= 179); }

// A number the parser will read: a finite real of sensible size, or a 32-bit integer.
void CheckValue(const TGroup& g)
{
    // Codes outside these ranges pass unchecked, as text does.
    if (!IsReal(g.Code) && !IsInteger(g.Code))
        return;
    const std::string& v = g.Value;
    char* end = nullptr;
    // strtod and strtol set errno on a range error but do not clear it on success, so an old value
    // would condemn a good number.
    errno = 0;
    if (IsReal(g.Code)) {
        const double d = std::strtod(v.c_str(), &end);
        if (v.empty() || *end != '\0' || errno != 0 || !std::isfinite(d) || std::fabs(d) > 1e12)
            Broken(g.Line + 1);
    } else {
        const long n = std::strtol(v.c_str(), &end, 10);
        // The int limits are tested apart from errno because long is wider than int on some
        // platforms.
        if (v.empty() || *end != '\0' || errno != 0 || n < INT_MIN || n > INT_MAX)
            Broken(g.Line + 1);
    }
}

// A name as UTF-8: older files write names in the Windows code page.
std::string Utf8Name(const std::string& name)
{
    // The name is judged as a whole: one invalid UTF-8 sequence and all of it is read as
    // Windows-1251. Plain ASCII names come out the same either way.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder.decode(QByteArrayView(name.data(), qsizetype(name.size())));
    return decoder.hasError() ? rt::cp1251ToUtf8(name) : decoded.toStdString();
}

// The groups of each entity the reader uses; everything else is dropped.
const std::set<int>* KeptCodes(const std::string& type)
{
    // The sets are static, so the returned pointer stays valid; null means the type is dropped
    // whole.
    static const std::set<int> line{8, 10, 20, 11, 21}, arc{8, 10, 20, 40, 50, 51, 210, 220, 230},
        circle{8, 10, 20, 40, 210, 220, 230}, lwpolyline{8, 70, 10, 20, 42, 210, 220, 230},
        polyline{8, 66, 70, 10, 20, 210, 220, 230}, vertex{8, 10, 20, 42, 70}, seqend{8},
        insert{8, 2, 10, 20, 41, 42, 50, 210, 220, 230}, block{8, 2, 70, 10, 20}, endblk{8};
    static const std::array<std::pair<const char*, const std::set<int>*>, 10> types{{{"LINE", &line},
        {"ARC", &arc}, {"CIRCLE", &circle}, {"LWPOLYLINE", &lwpolyline}, {"POLYLINE", &polyline},
        {"VERTEX", &vertex}, {"SEQEND", &seqend}, {"INSERT", &insert}, {"BLOCK", &block}, {"ENDBLK", &endblk}}};
    for (const auto& [name, codes] : types)
        if (type == name)
            return codes;
    return nullptr;
}

// Types that KeptCodes does not know still count, so a file full of unused entities also meets the
// limit. The parts of a block or polyline do not count on their own.
bool CountsAsEntity(const std::string& type)
{
    return type != "BLOCK" && type != "ENDBLK" && type != "VERTEX" && type != "SEQEND" && type != "ATTRIB";
}

class TWriter {
public:
    void Put(int code, const std::string& value)
    {
        Text += std::to_string(code);
        Text += '\n';
        Text += value;
        Text += '\n';
    }
    std::string Text;
};

// Writes one entity (its groups from the "0" group on) in the plain form; false when it is left out.
bool PutEntity(TWriter& out, const std::vector<TGroup>& e, const std::set<int>& kept)
{
    const std::string& type = e.front().Value;
    for (const TGroup& g : e) {
        if (g.Code == 67 && g.Value != "0")
            return false; // paper space: not part of the floor drawing
        CheckValue(g);
    }
    if (type == "VERTEX")
        for (const TGroup& g : e)
            if (g.Code == 70 && (std::atoi(g.Value.c_str()) & (64 | 128)))
                return false; // the faces of a mesh, not a plan's outline
    // Both refusals come before this first write, so an entity left out leaves no trace in the
    // output.
    out.Put(0, type);
    if (type == "LWPOLYLINE") {
        // Each vertex as 10, 20, 42 in that order, and the vertex count to match.
        struct TVertex {
            std::string X = "0", Y = "0", Bulge = "0";
        };
        // Code 10 opens a vertex and a later 20 or 42 fills the latest one; what is missing stays
        // "0". The groups 10=5, 20=7, 10=9 give (5, 7) and (9, 0), both with bulge 0.
        std::vector<TVertex> vertices;
        for (const TGroup& g : e) {
            if (g.Code == 10)
                vertices.push_back({g.Value});
            else if (!vertices.empty() && g.Code == 20)
                vertices.back().Y = g.Value;
            else if (!vertices.empty() && g.Code == 42)
                vertices.back().Bulge = g.Value;
            else if (g.Code != 20 && g.Code != 42 && g.Code != 0 && kept.contains(g.Code))
                out.Put(g.Code, g.Code == 8 ? Utf8Name(g.Value) : g.Value);
        }
        // The file's own count is not among the kept codes, so this is the one count in the output
        // and it precedes the vertices.
        out.Put(90, std::to_string(vertices.size()));
        for (const TVertex& v : vertices) {
            out.Put(10, v.X);
            out.Put(20, v.Y);
            out.Put(42, v.Bulge);
        }
        return true;
    }
    for (const TGroup& g : e)
        if (g.Code != 0 && kept.contains(g.Code))
            out.Put(g.Code, g.Code == 8 || g.Code == 2 ? Utf8Name(g.Value) : g.Value);
    return true;
}

} // namespace

std::string CleanDxf(std::string_view bytes)
{
    RefuseOtherFormats(bytes);
    TGroups groups(bytes);
    TWriter out;
    long entities = 0;
    std::string section, table;
    bool inPolyline = false;
    TGroup g;
    bool have = groups.Next(g);
    while (have) {
        if (g.Code != 0) {
            have = groups.Next(g); // a group outside anything the reader uses
            continue;
        }
        // The item: this "0" group and the groups up to the next one.
        std::vector<TGroup> item{g};
        // Stops with g on the next item's "0" group, which the next round starts from. The EOF
        // pair ends the item before it, then forms an item of its own, after which Next returns
        // false and the loop ends.
        while ((have = groups.Next(g)) && g.Code != 0)
            item.push_back(g);
        const std::string& type = item.front().Value;
        // A polyline whose end is missing ends where anything else begins.
        if (inPolyline && type != "VERTEX" && type != "SEQEND") {
            // Written ahead of the item that interrupts, ENDSEC included, so no polyline stays
            // open across a section end.
            out.Put(0, "SEQEND");
            inPolyline = false;
        }
        if (type == "SECTION") {
            // A section without a name gets an empty one, and its contents then match no branch
            // below and are dropped.
            section = item.size() > 1 && item[1].Code == 2 ? item[1].Value : "";
            out.Put(0, "SECTION");
            out.Put(2, section);
            if (section == "HEADER")
                for (std::size_t h = 2; h + 1 < item.size(); ++h)
                    if (item[h].Code == 9 && item[h].Value == "$INSUNITS" && item[h + 1].Code == 70) {
                        // The unit is the one header variable passed on; the rest of the header is
                        // dropped.
                        CheckValue(item[h + 1]);
                        out.Put(9, "$INSUNITS");
                        out.Put(70, item[h + 1].Value);
                    }
        } else if (type == "ENDSEC") {
            out.Put(0, "ENDSEC");
            section.clear();
        } else if (type == "EOF") {
            out.Put(0, "EOF");
        } else if (section == "TABLES") {
            if (type == "TABLE")
                table = item.size() > 1 && item[1].Code == 2 ? item[1].Value : "";
            if (table == "LAYER" && (type == "TABLE" || type == "LAYER" || type == "ENDTAB")) {
                // The table name holds until the next TABLE, so ENDTAB is written just for the
                // layer table it closes.
                out.Put(0, type);
                for (const TGroup& t : item)
                    if (t.Code == 2 || (t.Code == 70 && type == "LAYER")) {
                        CheckValue(t);
                        out.Put(t.Code, t.Code == 2 ? Utf8Name(t.Value) : t.Value);
                    }
            }
        } else if (section == "BLOCKS" || section == "ENTITIES") {
            // Counted as the file lists them, a block's contents once however often it is
            // inserted. Exactly 1,000,000 pass; the next one is refused.
            if (CountsAsEntity(type) && ++entities > MaxDxfEntities)
                throw TDxfError(TooManyEntitiesText());
            const std::set<int>* kept = KeptCodes(type);
            // Vertices and their end belong to a polyline only.
            if (!kept || ((type == "VERTEX" || type == "SEQEND") && !inPolyline))
                continue;
            const bool written = PutEntity(out, item, *kept);
            // A polyline left out, such as one in paper space, keeps this false, so its vertices
            // and SEQEND are dropped with it. A VERTEX does not change it.
            if (type == "POLYLINE" || type == "SEQEND")
                inPolyline = written && type == "POLYLINE";
        }
    }
    return out.Text;
}
