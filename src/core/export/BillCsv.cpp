/*
 * Writes bill rows as CSV text. Both public functions wrap their rows as parts, a floor name with
 * a pointer to its rows, and Csv builds the header, the rows and the total from them. Line and
 * Field take care of separators and quoting.
 */
#include "export/BillCsv.h"

#include "export/ReportWords.h"
#include "platform/Translate.h"

#include <utility>

namespace {

// Quoted when it holds the separator, a quote or a line break; quotes doubled.
std::string Field(const std::string& text)
{
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    // The text a;"b" comes out as "a;""b""", while plain text has already been returned unchanged.
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string Line(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
        line += (i ? ";" : "") + Field(fields[i]);
    return line + "\r\n";
}

using TBillParts = std::vector<std::pair<std::string, const std::vector<TBillRow>*>>;

// Each part's rows under its floor's name in a first column, when floorColumn is set.
std::string Csv(const TBillParts& parts, bool floorColumn)
{
    // The fields are taken by value, so adding the floor column changes only this line's copy.
    const auto line = [&](const std::string& floor, std::vector<std::string> fields) {
        if (floorColumn)
            fields.insert(fields.begin(), floor);
        return Line(fields);
    };
    const std::string unit = ", " + Translate("Report", PriceUnit);
    std::string csv = "\xEF\xBB\xBF"; // the mark by which spreadsheets recognise UTF-8
    csv += line(Translate("Report", "Этаж"),
                {Translate("Report", "Тип"), Translate("Report", "Код"), Translate("Report", "Модель"),
                 Translate("Report", "Количество"), Translate("Report", "Цена") + unit,
                 Translate("Report", "Сумма") + unit});
    // The sum over the floors is 64-bit, since floors that each fit in 32 bits may together exceed
    // them.
    int64_t total = 0;
    for (const auto& [floor, rows] : parts) {
        // A model identifier of 0 means no catalogue model and gives an empty cell.
        for (const TBillRow& r : *rows)
            csv += line(floor, {r.Family, r.ModelId ? std::to_string(r.ModelId) : "", r.Model, std::to_string(r.Count),
                                std::to_string(r.UnitPrice), std::to_string(r.Total)});
        total += BillTotal(*rows);
    }
    // Four blanks put the total in the sixth column, under the sums.
    csv += line("", {Translate("Report", "Итого"), "", "", "", "", std::to_string(total)});
    return csv;
}

} // namespace

std::string BillCsv(const std::vector<TBillRow>& rows)
{
    return Csv({{"", &rows}}, false);
}

std::string BuildingBillCsv(const std::vector<TFloorReport>& floors)
{
    TBillParts parts;
    // Only addresses are stored; the floors belong to the caller and outlive the call to Csv.
    for (const TFloorReport& floor : floors)
        parts.emplace_back(floor.Name, &floor.Report.Bill);
    return Csv(parts, true);
}
