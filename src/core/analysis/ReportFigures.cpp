/*
 * Computes the report's figures from the elements and targets and formats them as text. One pass
 * over each list sums the costs and multiplies up the chance that nothing fails. The cost ratio is
 * then written with up to 15 significant digits and the caller's decimal separator.
 */
#include "analysis/ReportFigures.h"

#include "model/ElementData.h"
#include "platform/Checked.h"
#include "platform/Translate.h"

#include <cstdio>
#include <cstdlib>

namespace {

// One more independent probability p (percent) into q = Π(100 − p), truncating.
int32_t CombineFailure(int32_t q, uint8_t p) { return rt::div(rt::mul(q, rt::toU8(100 - p)), 100); }

} // namespace

TReportSums ComputeReportSums(const TAnalys& s)
{
    // q is the percentage left without a failure, so it starts at 100. Rates 10 and 20 take it to
    // 90 and then 72, and the report shows 28. Each step truncates: three rates of 5 give 95, 90,
    // 85.
    int32_t cost = 0, objectsCost = 0, q = 100;
    for (const TElRecord& e : s.Elements) {
        cost = rt::add(cost, e.Cost);
        q = CombineFailure(q, e.FalseRate);
    }
    for (const TElRecord& t : s.Targets) {
        if (t.Kind == kindControlUnit) {
            cost = rt::add(cost, t.Cost);
            q = CombineFailure(q, t.FalseRate); // a control unit's failure probability
        } else if (t.Kind == kindProtectedObject) {
            objectsCost = rt::add(objectsCost, t.Cost);
        }
    }
    return {cost, objectsCost, q};
}

ReportTexts ComputeReportTexts(const TAnalys& s, const std::string& decimalSeparator)
{
    const auto [cost, objectsCost, q] = ComputeReportSums(s);
    ReportTexts texts;
    texts.Edit1 = std::to_string(s.SystemStrength);
    texts.Edit2 = std::to_string(cost);
    texts.Edit3 = CostRatioText(cost, objectsCost, decimalSeparator);
    texts.Edit4 = std::to_string(100 - q);
    return texts;
}

std::string CostRatioText(int64_t deviceCost, int64_t objectsCost, const std::string& decimalSeparator)
{
    return objectsCost != 0 ? FormatGeneral(static_cast<long double>(deviceCost) / static_cast<long double>(objectsCost),
                                            decimalSeparator)
                            : Translate("Analysis", "Не уст.");
}

std::string FormatGeneral(long double v, const std::string& decimalSeparator)
{
    constexpr int Precision = 15;
    // Negative zero also compares equal here, so it prints without a sign.
    if (v == 0)
        return "0";
    // "-d.dddddddddddddde±xx": the value rounded to 15 significant digits.
    char buf[64];
    // The exponent is read after rounding, so a value that rounds up to the next power of ten gets
    // the matching exponent.
    std::snprintf(buf, sizeof buf, "%.*Le", Precision - 1, v);
    std::string text = buf;
    const bool negative = text[0] == '-';
    if (negative)
        text.erase(0, 1);
    const std::size_t ePos = text.find('e');
    const int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string digits = text.substr(0, 1) + text.substr(2, ePos - 2);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // Exponents -5 to 14 are written out in full; 2.5e-6 becomes 2.5E-6 and 1e15 becomes 1E15.
    if (exponent >= Precision || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += decimalSeparator + digits.substr(1);
        return out + "E" + std::to_string(exponent);
    }
    if (exponent < 0)
        return out + "0" + decimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // For 1234.5 the digits are 12345 and the exponent 3, so four go before the separator. For
    // 1200 the stripped digits 12 are padded back with two zeros.
    const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= intDigits)
        return out + digits + std::string(intDigits - digits.size(), '0');
    return out + digits.substr(0, intDigits) + decimalSeparator + digits.substr(intDigits);
}
