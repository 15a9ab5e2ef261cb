/*
 * Turns gathered report data into titled tables of translated strings, so that page and text
 * output need only lay out cells. Each builder first fixes the title and columns, then adds rows
 * whose cells must follow the column order, because a cell is tied to its column by position
 * alone. The words are translated on each call. Where a target has no contour or a plan no
 * figures, explanatory and empty cells keep the row as long as its column list.
 */
#include "export/ReportTables.h"

#include "export/ReportWords.h"
#include "platform/Translate.h"

namespace {

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }
// Each arg call fills the lowest place number left, so a translation may put the two places in
// either order; -30 and 40 give "от -30 до 40" in the source language.
QString Range(int16_t from, int16_t to)
{
    return Text(Translate("Report", "от %1 до %2")).arg(from).arg(to);
}
QString YesNo(bool value)
{
    return value ? Text(Translate("Report", "да")) : Text(Translate("Report", "нет"));
}
// Starts with the comma because it is added straight to a column title, as in "Цена, у. е.".
QString Price()
{
    return ", " + Text(Translate("Report", PriceUnit));
}

} // namespace

QString ReportTitle()
{
    return Text(Translate("Report", "Отчет о результатах анализа"));
}

TReportTable ProjectTable(const TReportData& r)
{
    const TProjectInfo& p = r.Project;
    TReportTable t{Text(Translate("Report", "Проект")),
                   {{Text(Translate("Report", "Параметр")), 3}, {Text(Translate("Report", "Значение")), 2}},
                   {}};
    // An unsaved plan has an empty file name and gets words in its place; the date pattern is
    // fixed, whatever the interface language.
    t.Rows = {
        {Text(Translate("Report", "Название проекта")), Text(ShownProjectName(p))},
        {Text(Translate("Report", "Файл")),
         r.FileName.empty() ? Text(Translate("Report", "не сохранен")) : Text(r.FileName)},
        {Text(Translate("Report", "Дата отчета")), r.Made.toString("dd.MM.yyyy HH:mm")},
        {Text(Translate("Report", "Годовой диапазон изменения температуры окружающей среды (С)")),
         Range(p.ATempMin, p.ATempMax)},
        {Text(Translate("Report", "Годовой диапазон изменения температуры в охраняемом помещении (С)")),
         Range(p.BTempMin, p.BTempMax)},
        {Text(Translate("Report", "Годовой диапазон изменения влажности в охраняемом помещении (%)")),
         Range(p.HidMin, p.HidMax)},
        {Text(Translate("Report", "Прочность пола охраняемого помещения (%)")), QString::number(p.FloorDurab)},
        {Text(Translate("Report", "Прочность потолка охраняемого помещения (%)")), QString::number(p.CeilDurab)},
        {Text(Translate("Report", "Наличие туманов, снежных заносов и т.д.")), YesNo(p.Fog)},
        {Text(Translate("Report", "Возможность возникновения сейсмических колебаний, вибрации и т.д.")),
         YesNo(p.Vibro)},
    };
    return t;
}

TReportTable FiguresTable(const TReportData& r)
{
    TReportTable t{Text(Translate("Report", "Результаты анализа")),
                   {{Text(Translate("Report", "Показатель")), 4},
                    {Text(Translate("Report", "Значение")), 1, true},
                    {Text(Translate("Report", "Единицы")), 1}},
                   {}};
    // Without a target there are no figures, so the explanation fills the first cell and two empty
    // ones keep the row at three columns.
    if (!r.Figures) {
        t.Rows.push_back(
            {Text(Translate("Report", "Модель системы охраны должна включать хотя бы один охраняемый объект")), "",
             ""});
        return t;
    }
    // The order must match FigureWords, since one index picks label, unit and value; a fifth
    // figure there needs a fifth pointer here, or the loop reads past the array.
    const std::string* values[4] = {&r.Figures->Edit1, &r.Figures->Edit2, &r.Figures->Edit3, &r.Figures->Edit4};
    for (std::size_t i = 0; i < FigureWords.size(); ++i)
        t.Rows.push_back({Text(FigureLabelLine(i)), Text(*values[i]), Text(FigureUnit(i))});
    return t;
}

TReportTable TargetsTable(const TReportData& r)
{
    TReportTable t{Text(Translate("Report", "Цели")),
                   {{Text(Translate("Report", "Цель")), 1.4},
                    {Text(Translate("Report", "Описание")), 1.5},
                    {Text(Translate("Report", "Прочность, %")), 1.1, true},
                    {Text(Translate("Report", "Слабейший элемент")), 1.4},
                    {Text(Translate("Report", "Описание элемента")), 1.5},
                    {Text(Translate("Report", "Прочность элемента, %")), 1.2, true},
                    {Text(Translate("Report", "Охват, %")), 0.9, true}},
                   {}};
    for (const TTargetRow& row : r.Targets) {
        // Strength is a uint8_t, which QString::number takes as an int, so 80 prints as digits and
        // not as a character.
        QStringList cells = {Text(ElementName(row.Target.Kind, row.Target.Number)), Text(row.Target.Description),
                             QString::number(row.Target.Strength)};
        // Both branches add three cells, so coverage is the seventh in each row, under its own
        // heading.
        if (const std::optional<TReportElement>& w = row.Weakest)
            cells << Text(ElementName(w->Kind, w->Number)) << Text(w->Description) << QString::number(w->Strength);
        else
            cells << Text(Translate("PlanCheck", NoContourText)) << ""
                  << "";
        cells << Text(row.Coverage);
        t.Rows.push_back(cells);
    }
    return t;
}

TReportTable BillTable(const TReportData& r)
{
    TReportTable t{Text(Translate("Report", "Спецификация оборудования")),
                   {{Text(Translate("Report", "Тип")), 1.6},
                    {Text(Translate("Report", "Код")), 0.5, true},
                    {Text(Translate("Report", "Модель")), 2.2},
                    {Text(Translate("Report", "Кол-во")), 0.7, true},
                    {Text(Translate("Report", "Цена")) + Price(), 1, true},
                    {Text(Translate("Report", "Сумма")) + Price(), 1, true}},
                   {}};
    // A ModelId of 0 leaves the code cell empty instead of showing a zero.
    for (const TBillRow& b : r.Bill)
        t.Rows.push_back({Text(b.Family), b.ModelId ? QString::number(b.ModelId) : "", Text(b.Model),
                          QString::number(b.Count), QString::number(b.UnitPrice), QString::number(b.Total)});
    // The sum sits in the sixth cell, under the amounts; this row is there even when the bill is
    // empty.
    t.Rows.push_back({Text(Translate("Report", "Итого")), "", "", "", "", QString::number(BillTotal(r.Bill))});
    return t;
}

TReportTable BuildingTable(const TBuildingTotal& total)
{
    TReportTable t{Text(Translate("Report", "Здание в целом")),
                   {{Text(Translate("Report", "Показатель")), 4},
                    {Text(Translate("Report", "Значение")), 1, true},
                    {Text(Translate("Report", "Единицы")), 1}},
                   {}};
    // Figures 1 and 2 are cost and cost ratio in FigureWords; 0, used for the floors below, is
    // strength in percent.
    t.Rows.push_back({Text(FigureLabelLine(1)), QString::number(total.DeviceCost), Text(FigureUnit(1))});
    t.Rows.push_back({Text(FigureLabelLine(2)), Text(total.CostRatio), Text(FigureUnit(2))});
    for (const auto& [name, strength] : total.Strengths)
        t.Rows.push_back({Text(Translate("Report", "Прочность системы, этаж «%1»")).arg(Text(name)),
                          QString::number(strength), Text(FigureUnit(0))});
    if (total.WeakestFloor)
        t.Rows.push_back({Text(Translate("Report", "Самый слабый этаж")), Text(*total.WeakestFloor), ""});
    return t;
}
