#include "export/BillCsv.h"

#include "export/ReportWords.h"
#include "platform/Translate.h"

namespace {

// Quoted when it holds the separator, a quote or a line break; quotes doubled.
std::string Field(const std::string& text)
{
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string Line(std::initializer_list<std::string> fields)
{
    std::string line;
    for (const std::string& f : fields)
        line += (&f == fields.begin() ? "" : ";") + Field(f);
    return line + "\r\n";
}

} // namespace

std::string BillCsv(const std::vector<TBillRow>& rows)
{
    const std::string unit = ", " + Translate("Report", PriceUnit);
    std::string csv = "\xEF\xBB\xBF"; // the mark by which spreadsheets recognise UTF-8
    csv += Line({Translate("Report", "Тип"), Translate("Report", "Код"), Translate("Report", "Модель"),
                 Translate("Report", "Количество"), Translate("Report", "Цена") + unit,
                 Translate("Report", "Сумма") + unit});
    for (const TBillRow& r : rows)
        csv += Line({r.Family, r.ModelId ? std::to_string(r.ModelId) : "", r.Model, std::to_string(r.Count), std::to_string(r.UnitPrice),
                     std::to_string(r.Total)});
    csv += Line({Translate("Report", "Итого"), "", "", "", "", std::to_string(BillTotal(rows))});
    return csv;
}
