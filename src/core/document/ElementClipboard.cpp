/*
 * Turns selected elements into one block of bytes and back. SelectedRecords copies the records out
 * of the plan, EncodeElements puts a header before them, and DecodeElements checks header, length
 * and each record before it returns anything. A refused payload ends in the same exception
 * whatever the cause.
 */
#include "document/ElementClipboard.h"

#include "model/PlanPoint.h"
#include "platform/Errors.h"
#include "platform/Translate.h"

#include <QtEndian>

namespace {

constexpr char Mark[4] = {'K', 'V', 'E', 'L'};
// Four bytes of mark and four of count; records start right after.
constexpr qsizetype HeaderSize = 8;

[[noreturn]] void Refuse()
{
    throw rt::InputError(
        Translate("Clipboard", "В буфере обмена нет элементов плана, или они повреждены: вставить нечего."));
}

} // namespace

std::vector<TElementData> SelectedRecords(const TPlanLists& plan)
{
    std::vector<TElementData> records;
    ForEachListOrderB(plan, [&](const auto& list) {
        list.ForEach([&](const auto& e) {
            if (!e.Selected)
                return;
            // Works on a copy, so setting Kind leaves the element's own record alone.
            TElementData r = e.StoredRecord();
            r.Kind = list.KindCode; // the list, not a loaded kind byte, says what the element is
            records.push_back(r);
        });
    });
    return records;
}

QByteArray EncodeElements(const std::vector<TElementData>& records)
{
    QByteArray payload(Mark, sizeof Mark);
    char count[4];
    // The byte order is fixed so that the payload doesn't depend on the machine that wrote it.
    qToLittleEndian<quint32>(static_cast<quint32>(records.size()), count);
    payload.append(count, sizeof count);
    for (const TElementData& r : records) {
        const TElementData::Bytes bytes = r.toBytes();
        payload.append(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
    return payload;
}

std::vector<TElementData> DecodeElements(const QByteArray& payload)
{
    constexpr qsizetype RecordSize = TElementData::Size;
    // The length test comes first because the count is read from bytes 4 to 7 below.
    if (payload.size() < HeaderSize || !payload.startsWith(QByteArray(Mark, sizeof Mark)))
        Refuse();
    const quint32 count = qFromLittleEndian<quint32>(payload.constData() + 4);
    // The length must match the count exactly: 2 records need 8 + 184 = 192 bytes. This also
    // bounds the reserve below by the size of the data at hand. The remainder is tested separately
    // because the division would hide a partial record at the end.
    if (count == 0 || (payload.size() - HeaderSize) % RecordSize != 0 ||
        static_cast<quint64>(payload.size() - HeaderSize) / RecordSize != count)
        Refuse();
    std::vector<TElementData> records;
    records.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        const auto* at = reinterpret_cast<const uint8_t*>(payload.constData() + HeaderSize + i * RecordSize);
        TElementData r = TElementData::fromBytes(at);
        if (r.Kind < 1 || r.Kind > 8)
            Refuse();
        // Corners are numbered from 1 here, and both 0 and EditorPlanLimit are still allowed.
        for (int c = 1; c <= 4; ++c)
            if (r.cornerX(c) < 0 || r.cornerY(c) < 0 || r.cornerX(c) > EditorPlanLimit || r.cornerY(c) > EditorPlanLimit)
                Refuse();
        records.push_back(r);
    }
    return records;
}
